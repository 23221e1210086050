#pragma once

#include <string>
#include <vector>

#include "statics/data.h"

namespace Halvora::Statics {

// One kind of chest (an egg, to the player), found by id.
struct ChestData : Data {
    static constexpr const char* TABLE_NAME = "ChestData";

    std::string Name;
    std::string PrefabName; // its template in the world, and its icon under "UserCurrency/"
    int RateGroupId = 0;
    int RevealTimeSec = 0;
    int RewardGroupId = 0; // the Group of the GachaRewardData rows drawn when it opens

    void ParseJson() override {}

    // Null, with an error line, when there is no such row.
    static const ChestData* Get(int id);
    static std::vector<const ChestData*> GetAllData();
};
BOOST_DESCRIBE_STRUCT(ChestData, (Data), (Name, PrefabName, RateGroupId, RevealTimeSec, RewardGroupId))

} // namespace Halvora::Statics
