#pragma once

#include <memory>

#include "save_data/save_data_base.h"
#include "save_data/status/ally_status.h"

namespace Tavrel::SaveData {

// The owned allies and which of them are equipped.
class SaveData_Ally final : public SaveDataBase {
public:
    static constexpr const char* KEY_MAXSLOTCOUNT = "max_sc";
    static constexpr const char* KEY_NEXT_ACQUIRE_INDEX = "nai";
    static constexpr const char* KEY_EQUIP_LIST = "e_list";
    static constexpr const char* KEY_OWNLIST = "o_list";

    int UnlockedSlotCount = 1;
    int NextAcquireIndex = 0;
    OrderedMap<int, int> Equip_List;                      // ally id by slot
    OrderedMap<int, std::shared_ptr<AllyStatus>> OwnList; // by ally id

    std::string_view Filename() const override { return "save_ally"; }

private:
    void OnSave(JsonNode& node) const override;
    void OnLoad(RecordReader& node) override;
};

} // namespace Tavrel::SaveData

namespace Tavrel {
using SaveData::SaveData_Ally;
} // namespace Tavrel
