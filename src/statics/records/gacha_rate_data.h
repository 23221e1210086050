#pragma once

#include "statics/data.h"
#include "statics/enums/rarity.h"

namespace Halvora::Statics {

// The weight of one rarity in a draw group. The game ships no such table.
struct GachaRateData : Data {
    static constexpr const char* TABLE_NAME = "GachaRateData";

    int Group = 0;
    int Rarity = 0;
    int Rate = 0;

    Tavrel::E_Rarity Rarity_Enum{};

    void ParseJson() override;
};
BOOST_DESCRIBE_STRUCT(GachaRateData, (Data), (Group, Rarity, Rate, Rarity_Enum))

} // namespace Halvora::Statics
