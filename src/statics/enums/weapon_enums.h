#pragma once

#include <boost/describe/enum.hpp>

namespace Tavrel::ForWeapon {

// The family of a weapon, which picks its animations and bullets.
enum class E_WeaponCategory : int {
    None = 0,
    Dagger = 1,
    Sword = 2,
    MorningStar = 3,
    CrossBow = 4,
    Gun = 5,
    Wand = 6,
    Blunt = 7,
    Bow = 8,
    AssultRifle = 9,
};
BOOST_DESCRIBE_ENUM(E_WeaponCategory, None, Dagger, Sword, MorningStar, CrossBow, Gun, Wand, Blunt, Bow, AssultRifle)

// Whether a flying sub-weapon goes to its target or attacks from where it hovers.
enum class E_WeaponMoveType : int {
    Unknown = 0,
    MoveAndAttack = 1,
    Stay = 2,
};
BOOST_DESCRIBE_ENUM(E_WeaponMoveType, Unknown, MoveAndAttack, Stay)

} // namespace Tavrel::ForWeapon

namespace Tavrel {
using ForWeapon::E_WeaponCategory;
using ForWeapon::E_WeaponMoveType;
} // namespace Tavrel
