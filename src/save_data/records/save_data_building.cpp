#include "save_data/records/save_data_building.h"

#include "engine/core/log.h"
#include "save_data/record_reader.h"

namespace Tavrel::SaveData {

namespace {

// The status that an element of the list describes; the reader notes the members of the status that do not read.
std::shared_ptr<BuildingStatusBase> LoadStatus(RecordReader& element) {
    const int id = element[BuildingStatusBase::KEY_ID].AsInt(-1);
    const int kind = element[BuildingStatusBase::KEY_SAVEDATATYPE].AsInt(-1);
    auto status =
        SaveData_Building::GenerateEachClassInstanceByBuildingType(id, static_cast<E_BuildingSaveDataType>(kind));
    if (status) {
        status->Load(element);
    }
    return status;
}

} // namespace

std::shared_ptr<BuildingStatusBase> SaveData_Building::LoadBuildingDataForEachClass(const JsonNode& node) {
    RecordReader element(node);
    return LoadStatus(element);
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
        node.MarkDamaged(KEY_BUILDINGSTATUS);
        return;
    }
    // An element that does not read whole is damage; what it does hold is kept.
    for (const JsonNode& element : list.Children()) {
        RecordReader reader(element);
        const auto status = element.IsObject() ? LoadStatus(reader) : nullptr;
        if (status) {
            BuildingStatusList[status->ID] = status;
        }
        if (!status || !reader.DamagedKeys().empty()) {
            node.MarkDamaged(KEY_BUILDINGSTATUS);
        }
    }
}

} // namespace Tavrel::SaveData
