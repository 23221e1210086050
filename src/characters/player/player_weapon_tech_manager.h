#pragma once

#include "foundation/behaviour_base.h"

#include <vector>

namespace Tavrel::ArcadeWorld::ForCharacter {

// Shows the equipped main weapon in the hero's hand. Only the weapons of the weapon technique have a model there.
class PlayerWeaponTechManager : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(PlayerWeaponTechManager, Halvora::Util::BehaviourBase)

public:
    void Init() { UpdateWeaponModelAboutCurEquippingWeapon(); }
    void UpdateWeaponModelAboutCurEquippingWeapon();

    int TechLevel() const { return _techLevel; }
    void SetTechLevel(int level) { _techLevel = level; }

private:
    // By technique level, from 1, which is the bare hand.
    std::vector<Ref<GameObject>> GO_WeaponModels;
    int _techLevel = 0;
};

} // namespace Tavrel::ArcadeWorld::ForCharacter
