#pragma once

#include "statics/data.h"
#include "statics/enums/stackable_item_type.h"

namespace Halvora::Statics {

// The price of a sub-weapon slot. Its id is the slot index + 1.
struct SubWeaponUnlockCostData : Data {
    static constexpr const char* TABLE_NAME = "SubWeaponUnlockCostData";

    int RequireCost = 0;
    int RequireType = 0;

    Tavrel::E_StackableItemType RequireType_Enum{};

    void ParseJson() override;
};
BOOST_DESCRIBE_STRUCT(SubWeaponUnlockCostData, (Data), (RequireCost, RequireType, RequireType_Enum))

} // namespace Halvora::Statics
