/*
 * Saves and loads the chest slots, the nests and the slot count. A list that does not read at all
 * keeps what it held before, while a count that does not read becomes 1.
 */
#include "save_data/records/save_data_chest.h"

#include "save_data/record_reader.h"

namespace Tavrel::SaveData {

void SaveData_Chest::OnSave(JsonNode& node) const {
    node.Add(KEY_OWNLIST, CollectionText::Serialize(OwnChestList));
    node.Add(KEY_CHEST_SPAWNER_STATUS_LIST, CollectionText::Serialize(ChestSpawnerStatusList));
    node.Add(KEY_MAXSLOTCOUNT, UnlockedSlotCount);
}

void SaveData_Chest::OnLoad(RecordReader& node) {
    node.ReadCollection(KEY_OWNLIST, OwnChestList);
    node.ReadCollection(KEY_CHEST_SPAWNER_STATUS_LIST, ChestSpawnerStatusList);
    UnlockedSlotCount = node.ReadInt(KEY_MAXSLOTCOUNT, 1);
}

} // namespace Tavrel::SaveData
