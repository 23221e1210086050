#pragma once

#include <memory>
#include <vector>

#include "save_data/save_data_base.h"
#include "save_data/status/building_status.h"

namespace Tavrel::SaveData {

// The state of every building.
class SaveData_Building final : public SaveDataBase {
public:
    static constexpr const char* KEY_BUILDINGSTATUS = "b_list";

    OrderedMap<int, std::shared_ptr<BuildingStatusBase>> BuildingStatusList; // by building id
    // Stored statuses whose building id did not read; not saved, but claimed by the buildings that find none.
    std::vector<std::shared_ptr<BuildingStatusBase>> UnclaimedStatusList;

    // An element whose kind does not read, or is unknown, gives the kind that its members show.
    static std::shared_ptr<BuildingStatusBase> LoadBuildingDataForEachClass(const JsonNode& node);
    // Null, with an error line, for an unknown kind of status.
    static std::shared_ptr<BuildingStatusBase>
    GenerateEachClassInstanceByBuildingType(int id, E_BuildingSaveDataType buildingType);
    // The status for a building that has none in the list: the first unclaimed one of its kind, or else a new one.
    std::shared_ptr<BuildingStatusBase> ClaimStatus(int id, E_BuildingSaveDataType buildingType);

    std::string_view Filename() const override { return "save_bld"; }

private:
    void OnSave(JsonNode& node) const override;
    void OnLoad(RecordReader& node) override;
};

} // namespace Tavrel::SaveData

namespace Tavrel {
using SaveData::SaveData_Building;
} // namespace Tavrel
