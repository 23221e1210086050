#pragma once

#include "foundation/behaviour_base.h"

namespace Tavrel::ArcadeWorld::Battle::StageBlock {

// Ends the text on its object with the account level that opens the gate above it, so that no sign repeats the table.
class StageLevelLabel final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(StageLevelLabel, Halvora::Util::BehaviourBase)

public:
    void Awake() override;
};

} // namespace Tavrel::ArcadeWorld::Battle::StageBlock
