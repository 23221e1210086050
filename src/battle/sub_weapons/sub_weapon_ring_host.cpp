/*
 * Holds back the set-up of the weapon ring until loading has finished, then hands it the player
 * found on the same object.
 */
#include "battle/sub_weapons/sub_weapon_ring_host.h"

#include "battle/sub_weapons/weapon_slot_manager.h"
#include "characters/player/player.h"
#include "engine/scene/define_component.h"
#include "world/game_starter.h"

namespace Tavrel::ArcadeWorld::Battle {

DEFINE_COMPONENT(SubWeaponRingHost)

Routine SubWeaponRingHost::Co_StartRing() {
    co_await GameStarter::Co_WaitUntilLoaded();
    auto* ring = GetComponent<WeaponSlotManager>();
    auto* hero = GetComponent<Player>();
    // Without both parts no ring starts, and nothing is logged here; Validate makes the report.
    if (ring && hero)
        ring->Init(*hero);
}

void SubWeaponRingHost::Validate() const {
    if (!GetComponent<WeaponSlotManager>() || !GetComponent<Player>())
        ReportProblem("needs a Player and a WeaponSlotManager on its object");
}

} // namespace Tavrel::ArcadeWorld::Battle
