/*
 * Turns a touch into a hit: the collider is looked up among the harvestables, and one with the
 * same interaction type is harvested. Other colliders are ignored.
 */
#include "world/places/harvest_trigger.h"

#include "engine/scene/define_component.h"
#include "world/places/harvestable_object.h"

namespace Tavrel::ArcadeWorld::Interaction {

DEFINE_COMPONENT(HarvestTrigger, _InteractionType)

void HarvestTrigger::OnTriggerEnter(Collider& other) {
    HarvestableObject* harvestable = HarvestableObject::Identify(&other);
    if (harvestable && harvestable->InteractionType() == _InteractionType)
        harvestable->Harvest();
}

} // namespace Tavrel::ArcadeWorld::Interaction
