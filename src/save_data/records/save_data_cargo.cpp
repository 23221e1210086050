/*
 * Saves and loads the carried amounts and their limit, which is 15 when it does not read; a stored
 * amount of -3 becomes 0 and is noted.
 */
#include "save_data/records/save_data_cargo.h"

#include "save_data/record_reader.h"

namespace Tavrel::SaveData {

void SaveData_Cargo::OnSave(JsonNode& node) const {
    node.Add(KEY_MAXCARGO, MaxCargo);
    node.Add(KEY_STACKABLES, CollectionText::Serialize(StackableItems));
}

void SaveData_Cargo::OnLoad(RecordReader& node) {
    MaxCargo = node.ReadInt(KEY_MAXCARGO, INIT_MAXCARGO);
    node.ReadCollection(KEY_STACKABLES, StackableItems);
    node.BoundAmounts(KEY_STACKABLES, StackableItems);
}

} // namespace Tavrel::SaveData
