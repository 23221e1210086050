#pragma once

#include "engine/scene/transform.h"
#include "foundation/namespaces.h"

namespace Tavrel::ArcadeWorld::ForBuilding {

// A unit that a shortcut can carry.
class IShortCutUseable {
public:
    virtual ~IShortCutUseable() = default;

    virtual Transform& GetTransform() const = 0;
    // False during a ride.
    virtual bool TryUseShortCut() = 0;
    virtual void BeforeUseShortCut() = 0;
    virtual void PlayShortCutAnim(int playAnimHash) = 0;
    virtual void EndUseShortCut() = 0;
    virtual Vec3 LookVector() const = 0;
    virtual void SetLookVector(Vec3 value) = 0;
};

} // namespace Tavrel::ArcadeWorld::ForBuilding

namespace Tavrel {
using ArcadeWorld::ForBuilding::IShortCutUseable;
} // namespace Tavrel
