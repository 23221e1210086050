#pragma once

#include "foundation/namespaces.h"

// The names of the pooled battle objects and their rows, for headers that only point at them.
namespace Halvora::Statics {
struct BulletData;
struct EffectData;
} // namespace Halvora::Statics

namespace Tavrel::ArcadeWorld::Battle {
class Bullet;
class Effect;
} // namespace Tavrel::ArcadeWorld::Battle

namespace Tavrel {
using ArcadeWorld::Battle::Bullet;
using ArcadeWorld::Battle::Effect;
} // namespace Tavrel
