#pragma once

#include <vector>

#include "save_data/save_data_base.h"

namespace Tavrel::SaveData {

// The quests under way and those done.
class SaveData_Quest final : public SaveDataBase {
public:
    static constexpr const char* KEY_ACVITE_QUESTS = "act";
    static constexpr const char* KEY_COMPLETED_QUESTS = "cmp";

    OrderedMap<int, int> ActiveQuests; // progress by quest id
    std::vector<int> CompletedQuests;

    std::string_view Filename() const override { return "save_quest"; }

private:
    void OnSave(JsonNode& node) const override;
    void OnLoad(RecordReader& node) override;
};

} // namespace Tavrel::SaveData

namespace Tavrel {
using SaveData::SaveData_Quest;
} // namespace Tavrel
