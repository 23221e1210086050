#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Tavrel::ArcadeWorld::Battle {

class Weapon;

// Sits beside a weapon's animator and passes the events of its clips on to the weapon.
class WeaponAnimEventCatcher final : public Component {
    DECLARE_COMPONENT(WeaponAnimEventCatcher, Component)

public:
    Weapon* HostWeapon() const { return _hostWeapon; }
    void SetHostWeapon(Weapon* weapon);

    void SendTimingActionEvent(int param);
    void ShowEffect(int param);
    void AttackFinished();

private:
    bool RequireHost() const;

    Ref<Weapon> _hostWeapon;
};

} // namespace Tavrel::ArcadeWorld::Battle
