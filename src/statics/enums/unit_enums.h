#pragma once

#include <boost/describe/enum.hpp>

namespace Tavrel::ArcadeWorld::ForCharacter {

// How much room a unit takes up.
enum class E_UnitSize : int {
    Unknown = -1,
    Small = 0,
    Medium = 1,
    Large = 2,
};
BOOST_DESCRIBE_ENUM(E_UnitSize, Unknown, Small, Medium, Large)

// What a monster does once it is provoked.
enum class E_BattleAttitude : int {
    NONE = 0,
    FightAgainst = 1,
    Flee = 2,
};
BOOST_DESCRIBE_ENUM(E_BattleAttitude, NONE, FightAgainst, Flee)

// The spot on a unit where a bullet or an effect starts.
enum class E_AnchorPoint : int {
    NONE = 0,
    ROOT = 1,
    OVERHEAD = 2,
    GUNFIRE = 3,
    HIP = 4,
    CENTER = 5,
};
BOOST_DESCRIBE_ENUM(E_AnchorPoint, NONE, ROOT, OVERHEAD, GUNFIRE, HIP, CENTER)

} // namespace Tavrel::ArcadeWorld::ForCharacter

namespace Tavrel {
using ArcadeWorld::ForCharacter::E_AnchorPoint;
using ArcadeWorld::ForCharacter::E_BattleAttitude;
using ArcadeWorld::ForCharacter::E_UnitSize;
} // namespace Tavrel
