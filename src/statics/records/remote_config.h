#pragma once

#include <string>
#include <string_view>

#include "statics/data.h"
#include "statics/named_keys.h"

namespace Halvora::Statics {

// One named tuning value, found by key.
struct RemoteConfig : Data {
    static constexpr const char* TABLE_NAME = "RemoteConfig";

    STATICS_NAMED_KEYS(IS_ON, IS_N_SECSHOW, IS_START_LV, IS_INTERVAL, Player_Init_AtkSpd, Enemy_AngryDurationTime,
                       Enemy_WanderCycleTime, Enemy_RetreatDistance, Enemy_DeadKnockback, Enemy_DeadDisappear_WaitTime,
                       StackableItem_Disappear_WaitTime, SubWeapon_AttackRange, FirstChest_OpenTimeSec,
                       ChestShop_ChestPriceType_Wooden, ChestShop_ChestPriceType_Silver, ChestShop_ChestPrice_Wooden,
                       ChestShop_ChestPrice_Silver, Enemy_CapturableNum);

    std::string value;

    // The named value as a number: 0 when the row is missing or does not parse.
    static float GetFloat(std::string_view name);
    static int GetInt(std::string_view name);
};
BOOST_DESCRIBE_STRUCT(RemoteConfig, (Data), (value))

} // namespace Halvora::Statics
