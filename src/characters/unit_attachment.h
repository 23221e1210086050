#pragma once

#include "foundation/namespaces.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

// A pooled component, such as a bullet or an effect, that may hang below a unit for a while. It is told before the
// unit is switched off or destroyed, so that it can go back to its pool rather than down with the unit.
class IUnitAttachment {
public:
    virtual ~IUnitAttachment() = default;

    virtual void OnHostLeaving() = 0;
};

} // namespace Tavrel::ArcadeWorld::ForCharacter

namespace Tavrel {
using ArcadeWorld::ForCharacter::IUnitAttachment;
} // namespace Tavrel
