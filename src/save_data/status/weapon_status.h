#pragma once

#include "save_data/status/collection_status.h"

namespace Tavrel::ForWeapon {

// One owned weapon. The weapon record and whoever shows the weapon share the one object.
struct WeaponStatus : SaveData::CollectionStatus {
    int ID_Weapon = -1;

    WeaponStatus() = default;
    WeaponStatus(int id_Weapon, E_Rarity rarity) : CollectionStatus{.Rarity = rarity}, ID_Weapon(id_Weapon) {}
};
BOOST_DESCRIBE_STRUCT(WeaponStatus, (), (ID_Weapon, Level, Rarity, Count))

} // namespace Tavrel::ForWeapon

namespace Tavrel {
using ForWeapon::WeaponStatus;
} // namespace Tavrel
