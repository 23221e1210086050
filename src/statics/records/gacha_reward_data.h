#pragma once

#include <vector>

#include "statics/data.h"
#include "statics/enums/item_type.h"
#include "statics/item_form_fill_info.h"

namespace Halvora::Statics {

// One possible reward of an opened chest. The rows of one Group and BundleGroup compete, by weight, for one reward.
struct GachaRewardData : Data {
    static constexpr const char* TABLE_NAME = "GachaRewardData";

    int BundleGroup = 0;
    int Group = 0;
    int Rate = 0;            // weight within the bundle
    int RewardCount_Max = 0; // exclusive
    int RewardCount_Min = 0;
    int RewardParam = 0; // resource kind, weapon id, ally id or rarity, by RewardType
    int RewardType = 0;

    Tavrel::E_ItemType RewardType_Enum{};

    void ParseJson() override;

    // Draws one reward from each bundle of the group. Weapons and allies are granted here; resources and experience are
    // left to the caller.
    static std::vector<Tavrel::ItemFormFillInfo> GetGachaResultList(int groupID);
};
BOOST_DESCRIBE_STRUCT(GachaRewardData, (Data),
                      (BundleGroup, Group, Rate, RewardCount_Max, RewardCount_Min, RewardParam, RewardType,
                       RewardType_Enum))

} // namespace Halvora::Statics
