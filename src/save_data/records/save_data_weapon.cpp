/*
 * Stores the owned weapons, the unlocked slots and what is equipped. Loading first reads the raw
 * members, then checks the equipment against the owned list.
 */
#include "save_data/records/save_data_weapon.h"

#include "save_data/record_reader.h"
#include "save_data/records/collection_reading.h"
#include "statics/records/weapon_data.h"

namespace Tavrel::SaveData {

void SaveData_Weapon::OnSave(JsonNode& node) const {
    // With Equip_Main at -1 and PutAway_Main at 7, 7 is stored, so the next load has weapon 7 as
    // the main one again.
    node.Add(KEY_EQUIP_MAIN, Equip_Main != -1 ? Equip_Main : PutAway_Main);
    node.Add(KEY_MAXSLOTCOUNT, UnlockedSlotCount);
    node.Add(KEY_NEXT_ACQUIRE_INDEX, NextAcquireIndex);
    node.Add(KEY_EQUIP_SUBLIST, CollectionText::Serialize(Equip_SubList));
    node.Add(KEY_OWNLIST, CollectionText::Serialize(OwnList));
}

void SaveData_Weapon::OnLoad(RecordReader& node) {
    Equip_Main = node.ReadInt(KEY_EQUIP_MAIN, -1);
    PutAway_Main = -1;
    UnlockedSlotCount = node.ReadInt(KEY_MAXSLOTCOUNT, 1);
    NextAcquireIndex = node.ReadInt(KEY_NEXT_ACQUIRE_INDEX);
    node.ReadCollection(KEY_EQUIP_SUBLIST, Equip_SubList);
    node.ReadCollection(KEY_OWNLIST, OwnList);

    // Works on OwnList, so it must come after the list has been read.
    CollectionReading<WeaponStatus> reading(node, KEY_OWNLIST, OwnList, &WeaponStatus::ID_Weapon,
                                            &RarityOfRow<Halvora::Statics::WeaponData>);
    Equip_Main = reading.Equipped(KEY_EQUIP_MAIN, Equip_Main);
    reading.BoundSlots(KEY_MAXSLOTCOUNT, UnlockedSlotCount, KEY_EQUIP_SUBLIST, Equip_SubList);
}

} // namespace Tavrel::SaveData
