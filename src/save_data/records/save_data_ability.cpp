#include "save_data/records/save_data_ability.h"

#include "save_data/record_reader.h"

namespace Tavrel::SaveData {

void SaveData_Ability::OnSave(JsonNode& node) const {
    node.Add(KEY_ABILITY_LEVELS, CollectionText::Serialize(AbilityLevelDict));
}

void SaveData_Ability::OnLoad(RecordReader& node) {
    node.ReadCollection(KEY_ABILITY_LEVELS, AbilityLevelDict);
}

} // namespace Tavrel::SaveData
