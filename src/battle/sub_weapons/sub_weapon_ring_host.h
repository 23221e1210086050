#pragma once

#include "foundation/behaviour_base.h"

namespace Tavrel::ArcadeWorld::Battle {

// Stands on the hero, beside a WeaponSlotManager, and starts that ring once the stage is loaded.
class SubWeaponRingHost final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(SubWeaponRingHost, Halvora::Util::BehaviourBase)

public:
    void Start() override { StartRoutine(Co_StartRing()); }
    void Validate() const override;

private:
    Routine Co_StartRing();
};

} // namespace Tavrel::ArcadeWorld::Battle
