#pragma once

#include "engine/core/asset.h"
#include "foundation/namespaces.h"

#include <string>

namespace Halvora::Core {

// The attribution service's token for each event it can be told of: the settings asset "Halvora/AdjustEvents".
struct AdjustEvents {
    // Null, after an error line, when the asset is missing.
    static Asset<AdjustEvents> singleton();

    std::string first_open;
    std::string level_1_start, level_1_end, level_2_start, level_2_end, level_3_start, level_3_end, level_4_end,
        level_5_end, level_6_end, level_7_end, level_8_end, level_9_end, level_10_end, level_20_end, level_30_end,
        level_40_end, level_50_end, level_60_end, level_70_end, level_80_end, level_90_end, level_100_end,
        level_110_end, level_120_end, level_130_end, level_140_end, level_150_end;
    std::string ad_impression_1, ad_impression_3, ad_impression_5, ad_impression_10, ad_impression_20, ad_impression_30,
        ad_impression_40, ad_impression_50, ad_impression_60, ad_impression_70, ad_impression_80, ad_impression_90,
        ad_impression_100;
    std::string first_visit_shop;
    std::string first_shop_ad_reward;
};

} // namespace Halvora::Core
