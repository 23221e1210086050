/*
 * Registers buildings by id and gives each one the status kept for it in the save record. The id
 * set is static and separate from the record, so an id stays taken even if no record was there
 * when it was registered.
 */
#include "world/buildings/building_manager.h"

#include "engine/core/log.h"
#include "world/buildings/building_base.h"

namespace Tavrel::ArcadeWorld::ForBuilding {

BuildingManager::StatusList* BuildingManager::BuildingStatusList() {
    SaveData_Building* record = Data();
    return record ? &record->BuildingStatusList : nullptr;
}

void BuildingManager::RegistBuilding(const BuildingBase& building, std::shared_ptr<BuildingStatusBase>& saveData) {
    // Cleared first, so that a duplicate id or a missing record leaves the caller with null and
    // not with an old status.
    saveData = nullptr;
    const int id = building.ID();
    if (!_buildingIdList.insert(id).second)
        return Log::Error("중복된 건물 아이디가 있습니다!! : id={}, name={}", id, building.GetGameObject().Name());
    SaveData_Building* record = Data();
    if (!record)
        return;
    // A status that is already there is shared with the building; only an empty slot gets a new
    // one, of the type that the building reports.
    auto& status = record->BuildingStatusList[id];
    if (!status)
        status = record->ClaimStatus(id, building.SaveDataType());
    saveData = status;
}

bool BuildingManager::OnInit() {
    if (!BindRecord())
        Log::Error("[BuildingInfo - OnInit] ManagedData is null !");
    return _saveData != nullptr;
}

} // namespace Tavrel::ArcadeWorld::ForBuilding
