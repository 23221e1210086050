#pragma once

#include <boost/describe/enum.hpp>

namespace Tavrel::ArcadeWorld::ForCharacter {

// The side that a unit fights on. The hero is an ally.
enum class E_Camp : int { None = 0, Ally = 1, Enemy = 2 };
BOOST_DESCRIBE_ENUM(E_Camp, None, Ally, Enemy)

} // namespace Tavrel::ArcadeWorld::ForCharacter

namespace Tavrel {
using ArcadeWorld::ForCharacter::E_Camp;
} // namespace Tavrel
