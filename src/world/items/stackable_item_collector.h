#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Tavrel::ArcadeWorld::Stackable {

class StackableItemBase;

// The unit that gathers resource pieces.
class IStackableItemCollector {
public:
    virtual ~IStackableItemCollector() = default;

    virtual Collider* GetCollider() const = 0;
    virtual Transform& GetTransform() const = 0;
    // A dead collector is offered nothing.
    virtual bool IsAlive() const = 0;
    // In stacking mode it keeps the pieces themselves, so they neither fly to it nor return to their pool.
    virtual bool IsStacking() const = 0;
    // Credits the piece's amount.
    virtual void StartAbsorbingStackableItem(StackableItemBase& stackableItem) = 0;
    // The piece has arrived.
    virtual void FinishAbsorbingStackableItem(StackableItemBase& stackableItem) = 0;
};

} // namespace Tavrel::ArcadeWorld::Stackable

namespace Tavrel {
using ArcadeWorld::Stackable::IStackableItemCollector;
using ArcadeWorld::Stackable::StackableItemBase;
} // namespace Tavrel
