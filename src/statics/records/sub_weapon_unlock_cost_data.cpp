/*
 * Passes the RequireType column, with its number and enum fields, to ParseEnumColumn.
 */
#include "statics/records/sub_weapon_unlock_cost_data.h"

#include "statics/enum_column.h"

namespace Halvora::Statics {

void SubWeaponUnlockCostData::ParseJson() {
    ParseEnumColumn(*this, "RequireType", RequireType, RequireType_Enum);
}

} // namespace Halvora::Statics
