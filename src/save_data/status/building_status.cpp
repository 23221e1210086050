/*
 * Writes and reads the saved members of one building, where a derived status adds its own to those
 * of the base.
 */
#include "save_data/status/building_status.h"

#include "save_data/record_reader.h"

namespace Tavrel::ArcadeWorld::ForBuilding {

using Halvora::Util::JsonNode;

JsonNode BuildingStatusBase::Save() const {
    JsonNode node = JsonNode::Object();
    node.Add(KEY_ID, ID);
    // The kind goes in as its number, 11 for a smithy, so that the reader can choose the class
    // before calling Load.
    node.Add(KEY_SAVEDATATYPE, static_cast<int>(SaveDataType));
    node.Add(KEY_LEVEL, Level);
    node.Add(KEY_UNLOCKED, Unlocked);
    node.Add(KEY_PAIEDVALUE, PaiedValue);
    return node;
}

void BuildingStatusBase::Load(SaveData::RecordReader& node) {
    Level = node.ReadInt(KEY_LEVEL);
    Unlocked = node.ReadBool(KEY_UNLOCKED);
    PaiedValue = node.ReadInt(KEY_PAIEDVALUE);
}

JsonNode BuildingStatus_Smithy::Save() const {
    // Extends the base's object, so all members lie side by side and need distinct keys.
    JsonNode node = BuildingStatusBase::Save();
    node.Add(KEY_ENTERCOUNT, EnterCount);
    return node;
}

void BuildingStatus_Smithy::Load(SaveData::RecordReader& node) {
    EnterCount = node.ReadInt(KEY_ENTERCOUNT);
    BuildingStatusBase::Load(node);
}

} // namespace Tavrel::ArcadeWorld::ForBuilding
