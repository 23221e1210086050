#include "save_data/records/save_data_ability.h"

#include <optional>
#include <utility>

#include "save_data/record_reader.h"
#include "statics/records/ability_level_up_cost_info.h"
#include "statics/statics_helper.h"

namespace Tavrel::SaveData {

namespace {

// From the first level to the highest that the table prices; nothing for an ability that it does not know.
std::optional<std::pair<int, int>> LevelsOf(int abilityType) {
    int highest = 0;
    for (const auto* row : Halvora::Statics::StaticsHelper::GetAllAbilityLevelUpCostData()) {
        if (row->AbilityType == abilityType) {
            highest = std::max(highest, row->CurLevel);
        }
    }
    return highest > 0 ? std::optional(std::pair(1, highest)) : std::nullopt;
}

} // namespace

void SaveData_Ability::OnSave(JsonNode& node) const {
    node.Add(KEY_ABILITY_LEVELS, CollectionText::Serialize(AbilityLevelDict));
}

void SaveData_Ability::OnLoad(RecordReader& node) {
    node.ReadCollection(KEY_ABILITY_LEVELS, AbilityLevelDict);
    node.BoundValues(KEY_ABILITY_LEVELS, AbilityLevelDict, &LevelsOf);
}

} // namespace Tavrel::SaveData
