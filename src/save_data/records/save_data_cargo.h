#pragma once

#include "save_data/save_data_base.h"

namespace Tavrel::SaveData {

// What the hero carries, and how much fits.
class SaveData_Cargo final : public SaveDataBase {
public:
    static constexpr const char* KEY_MAXCARGO = "max";
    static constexpr const char* KEY_STACKABLES = "stack";
    static constexpr int INIT_MAXCARGO = 15;

    int MaxCargo = INIT_MAXCARGO;
    OrderedMap<int, int> StackableItems; // amount by resource kind

    std::string_view Filename() const override { return "save_cargo"; }

private:
    void OnSave(JsonNode& node) const override;
    void OnLoad(RecordReader& node) override;
};

} // namespace Tavrel::SaveData

namespace Tavrel {
using SaveData::SaveData_Cargo;
} // namespace Tavrel
