/*
 * Fills the enum twins of a decoded cost row. Each column is handled alone, so a bad number is
 * reported and leaves only its own twin at zero.
 */
#include "statics/records/ability_level_up_cost_info.h"

#include "statics/enum_column.h"

namespace Halvora::Statics {

void AbilityLevelUpCostInfo::ParseJson() {
    ParseEnumColumn(*this, "AbilityType", AbilityType, AbilityType_Enum);
    ParseEnumColumn(*this, "Cost1_Type", Cost1_Type, Cost1_Type_Enum);
    ParseEnumColumn(*this, "Cost2_Type", Cost2_Type, Cost2_Type_Enum);
    ParseEnumColumn(*this, "Cost3_Type", Cost3_Type, Cost3_Type_Enum);
    ParseEnumColumn(*this, "LockCondType", LockCondType, LockCondType_Enum);
}

} // namespace Halvora::Statics
