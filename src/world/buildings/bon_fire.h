#pragma once

#include "world/buildings/building_base.h"

namespace Engine {
class Animator;
}
namespace Tavrel::ArcadeWorld::Interaction {
class HomePlace;
}

namespace Tavrel::ArcadeWorld::ForBuilding {

// The first building. It brings the home place with its chest, the ability menu and the rebirth point.
class BonFire final : public TypedBuildingBase<BuildingStatusBase> {
    DECLARE_COMPONENT(BonFire, TypedBuildingBase<BuildingStatusBase>)

public:
    // Where the guide stands.
    Transform* TF_Npc_Cain() const { return _tf_NPC_Cain; }

    void OpenChestBox(Transform* tf_Player);
    void CloseChestBox();

    void Validate() const override;

private:
    void OnInit() override;
    void _OnUpdateState_Purchased() override;
    void _OnPurchase() override;

    Ref<Animator> _chestBoxAnim;
    Ref<Interaction::HomePlace> _homePlace;
    Ref<Transform> _tf_NPC_Cain;
};

} // namespace Tavrel::ArcadeWorld::ForBuilding

namespace Tavrel {
using ArcadeWorld::ForBuilding::BonFire;
} // namespace Tavrel
