#pragma once

#include "statics/data.h"
#include "statics/enums/ability_type.h"
#include "statics/enums/stackable_item_type.h"

namespace Halvora::Statics {

// The price and effect of one level of one ability.
struct AbilityLevelUpCostInfo : Data {
    static constexpr const char* TABLE_NAME = "AbilityLevelUpCostInfo";

    int AbilityType = 0;
    int Cost1_Amount = 0;
    int Cost1_Type = 0;
    int Cost2_Amount = 0;
    int Cost2_Type = 0;
    int Cost3_Amount = 0;
    int Cost3_Type = 0;
    int CurLevel = 0; // the level that this row prices
    int EffectAmount = 0;
    int LockCondLevel = 0;
    int LockCondType = 0; // another ability, which must have reached LockCondLevel

    Tavrel::E_AbilityType AbilityType_Enum{};
    Tavrel::E_StackableItemType Cost1_Type_Enum{};
    Tavrel::E_StackableItemType Cost2_Type_Enum{};
    Tavrel::E_StackableItemType Cost3_Type_Enum{};
    Tavrel::E_AbilityType LockCondType_Enum{};

    void ParseJson() override;
};
BOOST_DESCRIBE_STRUCT(AbilityLevelUpCostInfo, (Data),
                      (AbilityType, Cost1_Amount, Cost1_Type, Cost2_Amount, Cost2_Type, Cost3_Amount, Cost3_Type,
                       CurLevel, EffectAmount, LockCondLevel, LockCondType, AbilityType_Enum, Cost1_Type_Enum,
                       Cost2_Type_Enum, Cost3_Type_Enum, LockCondType_Enum))

} // namespace Halvora::Statics
