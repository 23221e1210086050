#pragma once

#include "foundation/behaviour_base.h"
#include "save_data/status/tuto_progress.h"

namespace Engine {
class Animator;
}
namespace Tavrel::ArcadeWorld::ForBuilding {
class BonFire;
}
namespace Tavrel::Quest {
class NPC;
}

namespace Tavrel::OnBoarding {

// The guide. It waits where the game begins and moves to the bonfire at its step, where the quest giver that it
// carries takes up its work.
class NPC_Cain final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(NPC_Cain, Halvora::Util::BehaviourBase)

public:
    void Start() override { StartRoutine(Co_Start()); }
    void Validate() const override;

    void UpdateTutoProgress(E_TutoProgress progress);
    // Always at once, whatever `playAnim` says.
    void MoveToBonfire(bool playAnim);

private:
    Routine Co_Start();
    void SetQuestGiverActive(bool active);

    E_TutoProgress _tutoProgress_MoveToBonFire = E_TutoProgress::None;
    Ref<ArcadeWorld::ForBuilding::BonFire> _hostBonFire;
    Ref<Animator> _animator;
    Ref<Quest::NPC> _mainQuestNPCModule;
};

} // namespace Tavrel::OnBoarding

namespace Tavrel {
using OnBoarding::NPC_Cain;
} // namespace Tavrel
