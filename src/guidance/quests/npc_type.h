#pragma once

#include <boost/describe/enum.hpp>

namespace Tavrel::Quest {

// The quest givers, by the id of their NpcData row. The two Keins are both the guide: its greeting and the power
// stones.
enum class E_NpcType : int {
    Unknown = 0,
    Kein = 1,
    Smith = 2,
    Soldier = 3,
    Kein_Main = 4,
    Farmer = 5,
    Trader = 6,
    Gravekeeper = 7,
};
BOOST_DESCRIBE_ENUM(E_NpcType, Unknown, Kein, Smith, Soldier, Kein_Main, Farmer, Trader, Gravekeeper)

} // namespace Tavrel::Quest

namespace Tavrel {
using Quest::E_NpcType;
} // namespace Tavrel
