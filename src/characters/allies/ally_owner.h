#pragma once

#include "engine/scene/transform.h"
#include "foundation/namespaces.h"

namespace Tavrel::ArcadeWorld::Battle {

// Whom the field allies gather round.
class IAllyOwner {
public:
    virtual ~IAllyOwner() = default;

    virtual Transform& GetRootTransform() const = 0;
};

} // namespace Tavrel::ArcadeWorld::Battle

namespace Tavrel {
using ArcadeWorld::Battle::IAllyOwner;
} // namespace Tavrel
