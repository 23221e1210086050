#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

#include <boost/describe/enum.hpp>

namespace Tavrel::ArcadeWorld::Interaction {

// What a unit does while it stands in an interaction place.
enum class E_InteractionType : int { None = -1, HandCrafting = 0, Negotiating = 1, AxeChopping = 11, PickPicking = 12 };
BOOST_DESCRIBE_ENUM(E_InteractionType, None, HandCrafting, Negotiating, AxeChopping, PickPicking)

// A unit as interaction places see it. They recognise it by its collider.
class IInteractableCharacter {
public:
    virtual ~IInteractableCharacter() = default;

    virtual Collider* GetCollider() const = 0;
    virtual void EnterInteractionPlace(E_InteractionType interactionType, Transform* interactionHostTF,
                                       bool isSetLookingTarget) = 0;
    virtual void ExitInteractionPlace(E_InteractionType interactionType, Transform* interactionHostTF) = 0;
};

} // namespace Tavrel::ArcadeWorld::Interaction

namespace Tavrel {
using ArcadeWorld::Interaction::E_InteractionType;
using ArcadeWorld::Interaction::IInteractableCharacter;
} // namespace Tavrel
