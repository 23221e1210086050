#pragma once

#include "common/record_manager.h"
#include "save_data/records/save_data_building.h"

#include <set>

namespace Tavrel::ArcadeWorld::ForBuilding {

class BuildingBase;

// Hands each building its saved status.
class BuildingManager final : public RecordManager<BuildingManager, SaveData_Building> {
public:
    using StatusList = Halvora::Util::OrderedMap<int, std::shared_ptr<BuildingStatusBase>>;

    // Every id registered in this process.
    static const std::set<int>& BuildingIdList() { return _buildingIdList; }
    // Null without a record.
    static StatusList* BuildingStatusList();

    // An id that is taken already gets an error line and no status.
    static void RegistBuilding(const BuildingBase& building, std::shared_ptr<BuildingStatusBase>& saveData);

private:
    bool OnInit() override;

    static inline std::set<int> _buildingIdList;
};

} // namespace Tavrel::ArcadeWorld::ForBuilding

namespace Tavrel {
using ArcadeWorld::ForBuilding::BuildingManager;
} // namespace Tavrel
