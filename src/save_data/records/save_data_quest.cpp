/*
 * Stores the active quests with their progress and the completed quest ids as two serialized
 * collections, and reads both back under the same keys.
 */
#include "save_data/records/save_data_quest.h"

#include "save_data/record_reader.h"

namespace Tavrel::SaveData {

void SaveData_Quest::OnSave(JsonNode& node) const {
    node.Add(KEY_ACVITE_QUESTS, CollectionText::Serialize(ActiveQuests));
    node.Add(KEY_COMPLETED_QUESTS, CollectionText::Serialize(CompletedQuests));
}

void SaveData_Quest::OnLoad(RecordReader& node) {
    node.ReadCollection(KEY_ACVITE_QUESTS, ActiveQuests);
    node.ReadCollection(KEY_COMPLETED_QUESTS, CompletedQuests);
}

} // namespace Tavrel::SaveData
