#pragma once

#include <boost/describe/enum.hpp>

namespace Tavrel::ArcadeWorld::CharacterHUD {

// The looks of unit HUDs, each with a pool of its own.
enum class E_CharacterHUDType : int { Unknown = -1, Player = 0, Enemy = 1, Ally = 2, Enemy_Elite = 3 };
BOOST_DESCRIBE_ENUM(E_CharacterHUDType, Unknown, Player, Enemy, Ally, Enemy_Elite)

} // namespace Tavrel::ArcadeWorld::CharacterHUD

namespace Tavrel {
using ArcadeWorld::CharacterHUD::E_CharacterHUDType;
} // namespace Tavrel
