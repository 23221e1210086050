/*
 * Turns the comma-separated laying order of a nest into a list of chest ids, then walks that list
 * in a circle. The position is kept by the caller, not by the row.
 */
#include "statics/records/chest_spawner_data.h"

#include "engine/core/log.h"
#include "foundation/collection_extensions.h"
#include "statics/data_base.h"

namespace Halvora::Statics {

namespace {

constexpr int NO_CHEST = -1;

} // namespace

void ChestSpawnerData::ParseJson() {
    // Keeps a second parse from appending to the first list.
    _chestRespawnOrderList.clear();
    for (const std::string& piece : Util::CollectionExtensions::Split(ChestRespawnOrder, ',')) {
        const int chestId = Util::CollectionExtensions::IntValue(piece, NO_CHEST);
        if (chestId == NO_CHEST) {
            Log::Error("[ChestSpawnerData.ParseJson] ChestRespawnOrder 에 int로 파싱할 수 없는 값이 있습니다 : id={0}, "
                       "문제값={1}",
                       id, piece);
            // A bad piece is dropped and later ones move up: "1,x,3" gives the list 1, 3.
            continue;
        }
        _chestRespawnOrderList.push_back(chestId);
    }
}

int ChestSpawnerData::GetNextChestID(int id, int nextChestIndex, int& nextChestIndex_AfterSpawn) {
    const auto* row = DataBase::Get<ChestSpawnerData>(id);
    if (!row) {
        // The position stays put when the nest is unknown.
        nextChestIndex_AfterSpawn = nextChestIndex;
        Log::Error("[ChestSpawnerData.GetNextChestID] id에 해당하는 데이터가 없습니다! id={0}", id);
        return NO_CHEST;
    }

    const std::vector<int>& order = row->_chestRespawnOrderList;
    const int count = static_cast<int>(order.size());
    if (count == 0) {
        nextChestIndex_AfterSpawn = 0;
        return NO_CHEST;
    }

    // With three chests, position 2 yields the last and 0 as next; an out-of-range 7 restarts at 0
    // with 1 next.
    const int used = nextChestIndex >= 0 && nextChestIndex < count ? nextChestIndex : 0;
    nextChestIndex_AfterSpawn = (used + 1) % count;
    return order[used];
}

} // namespace Halvora::Statics
