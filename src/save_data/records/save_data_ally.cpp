/*
 * Saves and loads the allies, their slots and the next acquire index. Loading reads all members
 * first and bounds them after, because the slots can only be checked against the owned allies.
 */
#include "save_data/records/save_data_ally.h"

#include "save_data/record_reader.h"
#include "save_data/records/collection_reading.h"
#include "statics/records/ally_data.h"

namespace Tavrel::SaveData {

void SaveData_Ally::OnSave(JsonNode& node) const {
    node.Add(KEY_MAXSLOTCOUNT, UnlockedSlotCount);
    node.Add(KEY_NEXT_ACQUIRE_INDEX, NextAcquireIndex);
    node.Add(KEY_EQUIP_LIST, CollectionText::Serialize(Equip_List));
    node.Add(KEY_OWNLIST, CollectionText::Serialize(OwnList));
}

void SaveData_Ally::OnLoad(RecordReader& node) {
    UnlockedSlotCount = node.ReadInt(KEY_MAXSLOTCOUNT, 1);
    NextAcquireIndex = node.ReadInt(KEY_NEXT_ACQUIRE_INDEX);
    node.ReadCollection(KEY_EQUIP_LIST, Equip_List);
    node.ReadCollection(KEY_OWNLIST, OwnList);

    // Built after OwnList is read: it asks the reader whether that list is damaged, and BoundSlots
    // may add allies to it.
    CollectionReading<AllyStatus> reading(node, KEY_OWNLIST, OwnList, &AllyStatus::ID_Ally,
                                          &RarityOfRow<Halvora::Statics::AllyData>);
    reading.BoundSlots(KEY_MAXSLOTCOUNT, UnlockedSlotCount, KEY_EQUIP_LIST, Equip_List);
}

} // namespace Tavrel::SaveData
