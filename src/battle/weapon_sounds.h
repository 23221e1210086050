#pragma once

#include "statics/enums/weapon_enums.h"

#include <string_view>

// How each kind of weapon sounds, in the hand or in the ring.
namespace Tavrel::ArcadeWorld::Battle {

void PlayAttackSound(E_WeaponCategory category);
// Names separated by commas, as in a bullet's row. Empty where the bullet's own sounds stay.
std::string_view HitSoundsOf(E_WeaponCategory category);

} // namespace Tavrel::ArcadeWorld::Battle
