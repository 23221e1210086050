#pragma once

#include "statics/data.h"

namespace Halvora::Statics {

// The price of an ally slot. Its id is the slot index + 1.
struct AllySlotUnlockCostData : Data {
    static constexpr const char* TABLE_NAME = "AllySlotUnlockCostData";

    int RequireCost = 0;
    int RequireType = 0; // the number of a resource kind
};
BOOST_DESCRIBE_STRUCT(AllySlotUnlockCostData, (Data), (RequireCost, RequireType))

} // namespace Halvora::Statics
