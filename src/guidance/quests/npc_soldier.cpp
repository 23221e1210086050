/*
 * Hides a character after loading and shows it again when the tutorial reports its target step. If
 * the tutorial is already at or past that step, the character is left as it is and no listener is
 * added.
 */
#include "guidance/quests/npc_soldier.h"

#include "engine/scene/define_component.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "world/game_starter.h"

namespace Tavrel::Quest {

DEFINE_COMPONENT(NPC_Soldier, _targetProgress)

Routine NPC_Soldier::Co_Start() {
    co_await GameStarter::Co_WaitUntilLoaded();
    if (OnBoardingManager::CurrentStep() >= _targetProgress)
        co_return;
    OnBoardingManager::OnChangeTutoProgress.Add(this, &NPC_Soldier::UpdateTutoProgress);
    SetObjectActive(false);
}

void NPC_Soldier::UpdateTutoProgress(E_TutoProgress progress) {
    if (progress != _targetProgress)
        return;
    SetObjectActive(true);
    // The character has appeared for good, so later steps need not call it.
    OnBoardingManager::OnChangeTutoProgress.RemoveAll(this);
}

} // namespace Tavrel::Quest
