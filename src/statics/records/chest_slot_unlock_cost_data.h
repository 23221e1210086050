#pragma once

#include "statics/data.h"

namespace Halvora::Statics {

// The price of a chest slot. Its id is the slot index + 1.
struct ChestSlotUnlockCostData : Data {
    static constexpr const char* TABLE_NAME = "ChestSlotUnlockCostData";

    int RequireCost = 0;
    int RequireType = 0; // the number of a resource kind
};
BOOST_DESCRIBE_STRUCT(ChestSlotUnlockCostData, (Data), (RequireCost, RequireType))

} // namespace Halvora::Statics
