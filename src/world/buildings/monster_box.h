#pragma once

#include "world/buildings/building_base.h"

namespace Tavrel::ArcadeWorld::ForBuilding {

// The building that brings the world map.
class MonsterBox final : public TypedBuildingBase<BuildingStatusBase> {
    DECLARE_COMPONENT(MonsterBox, TypedBuildingBase<BuildingStatusBase>)

    void _OnUpdateState_Purchased() override;
    void _OnPurchase() override;
};

} // namespace Tavrel::ArcadeWorld::ForBuilding

namespace Tavrel {
using ArcadeWorld::ForBuilding::MonsterBox;
} // namespace Tavrel
