#pragma once

#include <memory>

#include "save_data/save_data_base.h"
#include "save_data/status/building_status.h"

namespace Tavrel::SaveData {

// The state of every building.
class SaveData_Building final : public SaveDataBase {
public:
    static constexpr const char* KEY_BUILDINGSTATUS = "b_list";

    OrderedMap<int, std::shared_ptr<BuildingStatusBase>> BuildingStatusList; // by building id

    // Both give null, with an error line, for an unknown kind of status.
    static std::shared_ptr<BuildingStatusBase> LoadBuildingDataForEachClass(const JsonNode& node);
    static std::shared_ptr<BuildingStatusBase>
    GenerateEachClassInstanceByBuildingType(int id, E_BuildingSaveDataType buildingType);

    std::string_view Filename() const override { return "save_bld"; }

private:
    void OnSave(JsonNode& node) const override;
    void OnLoad(RecordReader& node) override;
};

} // namespace Tavrel::SaveData

namespace Tavrel {
using SaveData::SaveData_Building;
} // namespace Tavrel
