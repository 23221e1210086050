#pragma once

#include "foundation/behaviour_base.h"
#include "save_data/status/tuto_progress.h"

namespace Tavrel::Quest {

// A character who stays out of the world until the tutorial reaches its step.
class NPC_Soldier final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(NPC_Soldier, Halvora::Util::BehaviourBase)

public:
    void Start() override { StartRoutine(Co_Start()); }
    void UpdateTutoProgress(E_TutoProgress progress);

private:
    Routine Co_Start();

    E_TutoProgress _targetProgress = E_TutoProgress::None;
};

} // namespace Tavrel::Quest

namespace Tavrel {
using Quest::NPC_Soldier;
} // namespace Tavrel
