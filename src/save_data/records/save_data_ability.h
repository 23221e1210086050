#pragma once

#include "save_data/save_data_base.h"

namespace Tavrel::SaveData {

// The levels of the hero's abilities.
class SaveData_Ability final : public SaveDataBase {
public:
    static constexpr const char* KEY_ABILITY_LEVELS = "lvs";

    OrderedMap<int, int> AbilityLevelDict; // by E_AbilityType number; no entry means level 1

    std::string_view Filename() const override { return "save_ability"; }

private:
    void OnSave(JsonNode& node) const override;
    void OnLoad(RecordReader& node) override;
};

} // namespace Tavrel::SaveData

namespace Tavrel {
using SaveData::SaveData_Ability;
} // namespace Tavrel
