#pragma once

#include <string>
#include <vector>

#include "statics/data.h"
#include "statics/named_keys.h"

namespace Halvora::Statics {

// One nest in the world: which eggs it lays, in which order and how often.
struct ChestSpawnerData : Data {
    static constexpr const char* TABLE_NAME = "ChestSpawnerData";

    STATICS_NAMED_KEYS(Nest_Stage1, Nest_Stage2_1, Nest_Stage2_2, Nest_Stage3, Nest_Stage4);

    std::string ChestRespawnOrder; // chest ids separated by commas
    int RespawnCoolTimeSec = 0;

    void ParseJson() override;

    const std::vector<int>& ChestRespawnOrderList() const { return _chestRespawnOrderList; }

    // The chest that the nest lays at that position of its order, which wraps round; -1 when it has none.
    static int GetNextChestID(int id, int nextChestIndex, int& nextChestIndex_AfterSpawn);

private:
    std::vector<int> _chestRespawnOrderList;
};
BOOST_DESCRIBE_STRUCT(ChestSpawnerData, (Data), (ChestRespawnOrder, RespawnCoolTimeSec))

} // namespace Halvora::Statics
