#pragma once

#include "engine/scene/transform.h"
#include "foundation/namespaces.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

// Anything that can be targeted and hit.
class IBattleTarget {
public:
    virtual ~IBattleTarget() = default;

    virtual Transform& GetTransform() const = 0;
    // The radius that range checks add for its body.
    virtual float GetBattleRange() const = 0;
    virtual bool IsAlive() const = 0;
};

} // namespace Tavrel::ArcadeWorld::ForCharacter

namespace Tavrel {
using ArcadeWorld::ForCharacter::IBattleTarget;
} // namespace Tavrel
