/*
 * Fills AbilityType_Enum from the row's own id, as the struct keeps no separate number for it.
 */
#include "statics/records/ability_list_element_info.h"

#include "statics/enum_column.h"

namespace Halvora::Statics {

void AbilityListElementInfo::ParseJson() {
    ParseEnumColumn(*this, "AbilityType", id, AbilityType_Enum);
}

} // namespace Halvora::Statics
