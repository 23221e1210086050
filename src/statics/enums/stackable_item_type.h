#pragma once

#include <boost/describe/enum.hpp>

namespace Tavrel::ArcadeWorld::Stackable {

// The resource kinds. Saves keep the number; the name ends the paths of a kind's piece template and icon.
enum class E_StackableItemType : int {
    Unknown = -1,
    Stackable_Gold = 0,
    Stackable_Gem = 1,
    Stackable_Exp = 2,
    Stackable_Wood = 10,
    Stackable_Rock = 20,
    Stackable_Meat = 101,
    Stackable_Bone = 102,
    Stackable_SoulStone = 201,
    Stackable_SoulStone2 = 202,
    Stackable_SoulStone3 = 203,
};
BOOST_DESCRIBE_ENUM(E_StackableItemType, Unknown, Stackable_Gold, Stackable_Gem, Stackable_Exp, Stackable_Wood,
                    Stackable_Rock, Stackable_Meat, Stackable_Bone, Stackable_SoulStone, Stackable_SoulStone2,
                    Stackable_SoulStone3)

} // namespace Tavrel::ArcadeWorld::Stackable

namespace Tavrel {
using ArcadeWorld::Stackable::E_StackableItemType;
} // namespace Tavrel
