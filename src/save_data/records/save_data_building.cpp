#include "save_data/records/save_data_building.h"

#include "engine/core/log.h"
#include "save_data/record_reader.h"

namespace Tavrel::SaveData {

std::shared_ptr<BuildingStatusBase> SaveData_Building::LoadBuildingDataForEachClass(const JsonNode& node) {
    const int id = node[BuildingStatusBase::KEY_ID].AsInt(-1);
    const int kind = node[BuildingStatusBase::KEY_SAVEDATATYPE].AsInt(-1);
    auto status = GenerateEachClassInstanceByBuildingType(id, static_cast<E_BuildingSaveDataType>(kind));
    if (status) {
        status->Load(node);
    }
    return status;
}

std::shared_ptr<BuildingStatusBase>
SaveData_Building::GenerateEachClassInstanceByBuildingType(int id, E_BuildingSaveDataType buildingType) {
    switch (buildingType) {
    case E_BuildingSaveDataType::BasicBuilding:
        return std::make_shared<BuildingStatusBase>(id, buildingType);
    case E_BuildingSaveDataType::Smithy:
        return std::make_shared<BuildingStatus_Smithy>(id, buildingType);
    }
    Log::Error("정의되지 않은 BuildingSaveDataType 입니다! : {0}", static_cast<int>(buildingType));
    return nullptr;
}

void SaveData_Building::OnSave(JsonNode& node) const {
    JsonNode list = JsonNode::Array();
    for (const auto& [id, status] : BuildingStatusList) {
        if (status) {
            list.Add(status->Save());
        }
    }
    node.Add(KEY_BUILDINGSTATUS, std::move(list));
}

void SaveData_Building::OnLoad(RecordReader& node) {
    BuildingStatusList.clear();
    const JsonNode& list = node[KEY_BUILDINGSTATUS];
    if (!list.IsArray()) {
        if (!list.IsMissing()) {
            node.MarkDamaged(KEY_BUILDINGSTATUS);
        }
        return;
    }
    for (const JsonNode& element : list.Children()) {
        if (const auto status = LoadBuildingDataForEachClass(element)) {
            BuildingStatusList[status->ID] = status;
        } else {
            node.MarkDamaged(KEY_BUILDINGSTATUS);
        }
    }
}

} // namespace Tavrel::SaveData
