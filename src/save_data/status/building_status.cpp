#include "save_data/status/building_status.h"

namespace Tavrel::ArcadeWorld::ForBuilding {

using Halvora::Util::JsonNode;

JsonNode BuildingStatusBase::Save() const {
    JsonNode node = JsonNode::Object();
    node.Add(KEY_ID, ID);
    node.Add(KEY_SAVEDATATYPE, static_cast<int>(SaveDataType));
    node.Add(KEY_LEVEL, Level);
    node.Add(KEY_UNLOCKED, Unlocked);
    node.Add(KEY_PAIEDVALUE, PaiedValue);
    return node;
}

void BuildingStatusBase::Load(const JsonNode& node) {
    ID = node[KEY_ID].AsInt(-1);
    SaveDataType = static_cast<E_BuildingSaveDataType>(node[KEY_SAVEDATATYPE].AsInt());
    Level = node[KEY_LEVEL].AsInt();
    Unlocked = node[KEY_UNLOCKED].AsBool();
    PaiedValue = node[KEY_PAIEDVALUE].AsInt();
}

JsonNode BuildingStatus_Smithy::Save() const {
    JsonNode node = BuildingStatusBase::Save();
    node.Add(KEY_ENTERCOUNT, EnterCount);
    return node;
}

void BuildingStatus_Smithy::Load(const JsonNode& node) {
    EnterCount = node[KEY_ENTERCOUNT].AsInt();
    BuildingStatusBase::Load(node);
}

} // namespace Tavrel::ArcadeWorld::ForBuilding
