/*
 * Gives the weapon screen its own component type, while its behaviour comes unchanged from the
 * shared card management view.
 */
#pragma once

#include "progression/cards/management_view.h"

namespace Tavrel::ForWeapon {

using WeaponManagementView_Base = Cards::ManagementView;

// The weapon screen.
class WeaponManagementView final : public WeaponManagementView_Base {
    DECLARE_COMPONENT(WeaponManagementView, WeaponManagementView_Base)
};

} // namespace Tavrel::ForWeapon

namespace Tavrel {
using ForWeapon::WeaponManagementView;
} // namespace Tavrel
