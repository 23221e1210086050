/*
 * Puts the character at the bonfire once the tutorial has reached a set step, and switches its
 * quest giver on there. After loading, Co_Start either moves it at once or subscribes to the step
 * changes, and the handler unsubscribes when its step has come.
 */
#include "guidance/tutorial/npc_cain.h"

#include "engine/animation/animator.h"
#include "engine/scene/define_component.h"
#include "guidance/quests/npc.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "world/buildings/bon_fire.h"
#include "world/game_starter.h"

namespace Tavrel::OnBoarding {

DEFINE_COMPONENT(NPC_Cain, _tutoProgress_MoveToBonFire, _hostBonFire, _animator, _mainQuestNPCModule)

void NPC_Cain::Validate() const {
    if (!_hostBonFire || !_mainQuestNPCModule)
        ReportProblem("needs the bonfire and its own quest giver");
}

Routine NPC_Cain::Co_Start() {
    co_await GameStarter::Co_WaitUntilLoaded();
    // Said once here, rather than each time that the giver would be switched.
    ReportMissingParts({"_mainQuestNPCModule"});
    // Read only after loading. A tutorial already past the step counts as well, so the move does
    // not wait for a change that has gone by.
    const bool hasMoved = OnBoardingManager::CurrentStep() >= _tutoProgress_MoveToBonFire;
    if (hasMoved)
        MoveToBonfire(false);
    else
        OnBoardingManager::OnChangeTutoProgress.Add(this, &Self::UpdateTutoProgress);
    SetQuestGiverActive(hasMoved);
}

void NPC_Cain::UpdateTutoProgress(E_TutoProgress progress) {
    if (progress != _tutoProgress_MoveToBonFire)
        return;
    // Moved first, so that the giver becomes active at its new place.
    MoveToBonfire(false);
    SetQuestGiverActive(true);
    OnBoardingManager::OnChangeTutoProgress.RemoveAll(this);
}

// The giver hands out its quest only at the bonfire.
void NPC_Cain::SetQuestGiverActive(bool active) {
    if (_mainQuestNPCModule)
        _mainQuestNPCModule->SetObjectActive(active);
}

void NPC_Cain::MoveToBonfire(bool /*playAnim*/) {
    // A missing bonfire and a missing spot end alike: the problem is reported and the character
    // stays put.
    if (const Transform* spot = _hostBonFire ? _hostBonFire->TF_Npc_Cain() : nullptr)
        GetTransform().SetPosition(spot->Position());
    else
        ReportProblem("has no spot at the bonfire");
}

} // namespace Tavrel::OnBoarding
