#pragma once

#include <boost/describe/enum.hpp>

namespace Tavrel::Common {

// How rare a weapon or an ally is, from least to most.
enum class E_Rarity : int {
    NONE = 0,
    Common = 1,
    Superior = 2,
    Magic = 3,
    Rare = 4,
    Unique = 5,
    Legendary = 6,
    Ancient = 7,
    Epic = 8,
};
BOOST_DESCRIBE_ENUM(E_Rarity, NONE, Common, Superior, Magic, Rare, Unique, Legendary, Ancient, Epic)

} // namespace Tavrel::Common

namespace Tavrel {
using Common::E_Rarity;
} // namespace Tavrel
