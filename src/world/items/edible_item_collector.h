#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

#include <boost/describe/enum.hpp>

namespace Tavrel::ArcadeWorld::Interaction {

class EdibleItemBase;

// The kinds of single pickups.
enum class E_EdibleItemType : int { None = -1, FieldWeapon = 1, FieldChest = 2 };
BOOST_DESCRIBE_ENUM(E_EdibleItemType, None, FieldWeapon, FieldChest)

// The base of what a pickup hands to its collector: which weapon, which chest.
struct EdibleItemParam {
    virtual ~EdibleItemParam() = default;
};

// The unit that picks field items up.
class IEdibleItemCollector {
public:
    virtual ~IEdibleItemCollector() = default;

    virtual Collider* GetCollider() const = 0;
    // A dead collector is offered nothing.
    virtual bool IsAlive() const = 0;
    virtual void EatItem(E_EdibleItemType itemType, const EdibleItemParam* param) = 0;
};

} // namespace Tavrel::ArcadeWorld::Interaction

namespace Tavrel {
using ArcadeWorld::Interaction::E_EdibleItemType;
using ArcadeWorld::Interaction::EdibleItemBase;
using ArcadeWorld::Interaction::EdibleItemParam;
using ArcadeWorld::Interaction::IEdibleItemCollector;
} // namespace Tavrel
