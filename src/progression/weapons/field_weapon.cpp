/*
 * Hands over the weapon's id when the item is picked up, and checks that the id exists in the
 * weapon data.
 */
#include "progression/weapons/field_weapon.h"

#include "engine/scene/define_component.h"
#include "statics/data_base.h"
#include "statics/records/weapon_data.h"

namespace Tavrel::ForWeapon {

using Halvora::Statics::DataBase;
using Halvora::Statics::WeaponData;

DEFINE_COMPONENT(FieldWeapon, _weaponID)

std::unique_ptr<EdibleItemParam> FieldWeapon::ItemParam() {
    // The caller owns the result and sees it as an EdibleItemParam, so it must know the concrete
    // type to read WeaponID.
    auto param = std::make_unique<FieldWeaponParam>();
    param->WeaponID = _weaponID;
    return param;
}

void FieldWeapon::Validate() const {
    EdibleItemBase::Validate();
    if (!DataBase::Get<WeaponData>(_weaponID))
        ReportProblem("_weaponID names no weapon");
}

} // namespace Tavrel::ForWeapon
