#pragma once

#include <boost/describe/enum.hpp>

namespace Tavrel::Quest {

// The things that the game counts and that quests ask for. Saved totals are keyed by these numbers.
enum class E_GlobalEventType : int {
    Unknown = 0,
    GatherStone = 1,
    Build = 2,
    Kill = 3,
    Collect = 4,
    Upgrade = 5,
    Weapon_Get = 6,
    Build_SpecificBuilding = 7,
    Kill_SpecificEnemy = 8,
    Collect_SpecificObject = 9,
    GetTreasureBox = 10,
    Quest_Receive = 11,
    Quest_Finish = 12,
    Kill_Elite = 13,
    Weapon_Equip = 14,
    OpenTreasureBox = 15,
    Ally_Get = 16,
    Ally_Equip = 17,
    Build_BonFire = 1001,
    Build_Smithy = 1002,
    Guide_AcquireTutoDagger = 2001,
};
BOOST_DESCRIBE_ENUM(E_GlobalEventType, Unknown, GatherStone, Build, Kill, Collect, Upgrade, Weapon_Get,
                    Build_SpecificBuilding, Kill_SpecificEnemy, Collect_SpecificObject, GetTreasureBox, Quest_Receive,
                    Quest_Finish, Kill_Elite, Weapon_Equip, OpenTreasureBox, Ally_Get, Ally_Equip, Build_BonFire,
                    Build_Smithy, Guide_AcquireTutoDagger)

} // namespace Tavrel::Quest

namespace Tavrel {
using Quest::E_GlobalEventType;
} // namespace Tavrel
