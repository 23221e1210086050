#pragma once

#include "foundation/namespaces.h"

// The units' names, for headers that only point at them.
namespace Tavrel::ArcadeWorld::ForCharacter {
class Ally;
class CharacterBase;
class CharacterBasicCompos;
class CharacterSkin;
class Enemy;
class EnemySpawnGroup;
class Player;
struct UnitStat;
} // namespace Tavrel::ArcadeWorld::ForCharacter

namespace Tavrel {
using ArcadeWorld::ForCharacter::Ally;
using ArcadeWorld::ForCharacter::CharacterBase;
using ArcadeWorld::ForCharacter::CharacterBasicCompos;
using ArcadeWorld::ForCharacter::CharacterSkin;
using ArcadeWorld::ForCharacter::Enemy;
using ArcadeWorld::ForCharacter::EnemySpawnGroup;
using ArcadeWorld::ForCharacter::Player;
using ArcadeWorld::ForCharacter::UnitStat;
} // namespace Tavrel
