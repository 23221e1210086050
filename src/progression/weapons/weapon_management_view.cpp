/*
 * Registers the weapon screen component, which lists no fields.
 */
#include "progression/weapons/weapon_management_view.h"

#include "engine/scene/define_component.h"

namespace Tavrel::ForWeapon {

DEFINE_COMPONENT(WeaponManagementView)

} // namespace Tavrel::ForWeapon
