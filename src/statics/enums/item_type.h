#pragma once

#include <boost/describe/enum.hpp>

namespace Tavrel::Common {

// What kind of thing a reward is. The two _Rarity kinds stand for a random weapon or ally of a given rarity.
enum class E_ItemType : int {
    NONE = 0,
    StackableItem = 1,
    Weapon = 2,
    Exp = 3,
    Weapon_Rarity = 4,
    PowerStone = 5,
    Ally = 6,
    Ally_Rarity = 7,
};
BOOST_DESCRIBE_ENUM(E_ItemType, NONE, StackableItem, Weapon, Exp, Weapon_Rarity, PowerStone, Ally, Ally_Rarity)

} // namespace Tavrel::Common

namespace Tavrel {
using Common::E_ItemType;
} // namespace Tavrel
