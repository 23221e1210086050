#pragma once

#include <memory>
#include <vector>

#include "save_data/save_data_base.h"
#include "save_data/status/chest_spawner_status.h"
#include "save_data/status/chest_status.h"

namespace Tavrel::SaveData {

// The chest slots and the nests.
class SaveData_Chest final : public SaveDataBase {
public:
    static constexpr const char* KEY_OWNLIST = "o_list";
    static constexpr const char* KEY_CHEST_SPAWNER_STATUS_LIST = "c_list";
    static constexpr const char* KEY_MAXSLOTCOUNT = "max_sc";

    std::vector<std::shared_ptr<ChestStatus>> OwnChestList;                      // by slot; null is an empty one
    OrderedMap<int, std::shared_ptr<ChestSpawnerStatus>> ChestSpawnerStatusList; // by nest id
    int UnlockedSlotCount = 1;

    std::string_view Filename() const override { return "save_chest"; }

private:
    void OnSave(JsonNode& node) const override;
    void OnLoad(RecordReader& node) override;
};

} // namespace Tavrel::SaveData

namespace Tavrel {
using SaveData::SaveData_Chest;
} // namespace Tavrel
