/*
 * Forwards animation events to the weapon set as host, each after the same check that there is
 * one. An event without a host is logged and dropped.
 */
#include "battle/sub_weapons/weapon_anim_event_catcher.h"

#include "battle/sub_weapons/weapon.h"
#include "engine/scene/define_component.h"

namespace Tavrel::ArcadeWorld::Battle {

DEFINE_COMPONENT(WeaponAnimEventCatcher, _hostWeapon, SendTimingActionEvent, ShowEffect, AttackFinished)

void WeaponAnimEventCatcher::SetHostWeapon(Weapon* weapon) {
    _hostWeapon = weapon;
}

void WeaponAnimEventCatcher::SendTimingActionEvent(int param) {
    if (RequireHost())
        _hostWeapon->DoTimingEvent(param);
}

void WeaponAnimEventCatcher::ShowEffect(int param) {
    if (RequireHost())
        _hostWeapon->ShowEffectEvent(param);
}

void WeaponAnimEventCatcher::AttackFinished() {
    if (RequireHost())
        _hostWeapon->AttackFinished();
}

// The check runs for each event, so a clip that sends three events without a host leaves three
// errors in the log.
bool WeaponAnimEventCatcher::RequireHost() const {
    if (!_hostWeapon)
        Log::Error("WeaponAnimEventCatcher : hostUnit 이 Null 입니다!!");
    return _hostWeapon != nullptr;
}

} // namespace Tavrel::ArcadeWorld::Battle
