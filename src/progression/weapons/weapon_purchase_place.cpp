/*
 * Registers the scene marker as a component without fields.
 */
#include "progression/weapons/weapon_purchase_place.h"

#include "engine/scene/define_component.h"

DEFINE_COMPONENT(WeaponPurchasePlace)
