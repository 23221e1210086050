#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"
#include "statics/enums/stackable_item_type.h"

namespace Tavrel::ArcadeWorld::Interaction {

// The unit that pays at purchase places.
class IPurchasableCharacter {
public:
    virtual ~IPurchasableCharacter() = default;

    virtual Collider* GetCollider() const = 0;
    virtual Transform& GetTransform() const = 0;
    // Pays up to the amount asked, with the paying sound, and reports what it paid: 0 when it has none.
    virtual void RespondRequestItemFromPurchasePlace(E_StackableItemType requestType, int requestAmount,
                                                     int& respondAmount) = 0;
};

} // namespace Tavrel::ArcadeWorld::Interaction

namespace Tavrel {
using ArcadeWorld::Interaction::IPurchasableCharacter;
} // namespace Tavrel
