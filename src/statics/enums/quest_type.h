#pragma once

#include <boost/describe/enum.hpp>

namespace Tavrel::Quest {

// The line of quests that a quest belongs to.
enum class E_QuestType : int {
    Unknown = 0,
    Main = 1,
    Sub = 2,
    MagicStone = 3,
};
BOOST_DESCRIBE_ENUM(E_QuestType, Unknown, Main, Sub, MagicStone)

} // namespace Tavrel::Quest

namespace Tavrel {
using Quest::E_QuestType;
} // namespace Tavrel
