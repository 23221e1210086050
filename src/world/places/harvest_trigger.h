#pragma once

#include "foundation/behaviour_base.h"
#include "world/places/interactable_character.h"

namespace Tavrel::ArcadeWorld::Interaction {

// Sits on the bullet of a chop or a pick, and hits the harvestables of that interaction which it touches.
class HarvestTrigger final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(HarvestTrigger, Halvora::Util::BehaviourBase)

public:
    void OnTriggerEnter(Collider& other) override;

private:
    E_InteractionType _InteractionType = E_InteractionType::None;
};

} // namespace Tavrel::ArcadeWorld::Interaction

namespace Tavrel {
using ArcadeWorld::Interaction::HarvestTrigger;
} // namespace Tavrel
