#pragma once

#include "save_data/save_data_base.h"

namespace Tavrel::SaveData {

// The totals of the game's counted events.
class SaveData_Event final : public SaveDataBase {
public:
    static constexpr const char* KEY_EVENTS = "evs";

    OrderedMap<int, int> EventCountList; // by E_GlobalEventType number

    std::string_view Filename() const override { return "save_event"; }

private:
    void OnSave(JsonNode& node) const override;
    void OnLoad(RecordReader& node) override;
};

} // namespace Tavrel::SaveData

namespace Tavrel {
using SaveData::SaveData_Event;
} // namespace Tavrel
