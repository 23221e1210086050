#pragma once

#include <boost/describe/enum.hpp>

namespace Tavrel::ArcadeWorld::Battle {

// How a bullet travels.
enum class E_Bullet_FireType : int {
    Unknown = -1,
    JustStay = 0,
    Straight = 1,
    Bowshot = 2,
    Bowshot_FixedTime = 3,
};
BOOST_DESCRIBE_ENUM(E_Bullet_FireType, Unknown, JustStay, Straight, Bowshot, Bowshot_FixedTime)

// Whom a bullet hits, seen from its owner's side.
enum class E_TargetCamp : int {
    None = 0,
    Ally = 1,
    Opposite = 2,
};
BOOST_DESCRIBE_ENUM(E_TargetCamp, None, Ally, Opposite)

// Whom a bullet aims at.
enum class E_AimingTargetType : int {
    Unknown = -1,
    Oppo_Nearest = 0,
    Oppo_Farest = 1,
    Enemy_Nearest = 2,
    Enemy_Farest = 3,
    Player = 4,
};
BOOST_DESCRIBE_ENUM(E_AimingTargetType, Unknown, Oppo_Nearest, Oppo_Farest, Enemy_Nearest, Enemy_Farest, Player)

} // namespace Tavrel::ArcadeWorld::Battle

namespace Tavrel {
using ArcadeWorld::Battle::E_AimingTargetType;
using ArcadeWorld::Battle::E_Bullet_FireType;
using ArcadeWorld::Battle::E_TargetCamp;
} // namespace Tavrel
