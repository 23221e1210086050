#pragma once

#include "common/time/game_timer.h"
#include "save_data/status/chest_status.h"
#include "world/buildings/building_base.h"

#include <optional>

namespace Engine {
class Text;
}
namespace Tavrel::ArcadeWorld::Interaction {
class InteractionPlace;
}

namespace Tavrel::ArcadeWorld::ForBuilding {

// The incubator. Entering it unloads the cargo, hands in a carried egg and opens the chest screen; from outside it
// shows the egg that hatches next and a countdown.
class Smithy final : public TypedBuildingBase<BuildingStatus_Smithy> {
    DECLARE_COMPONENT(Smithy, TypedBuildingBase<BuildingStatus_Smithy>)

public:
    E_BuildingSaveDataType SaveDataType() const override { return E_BuildingSaveDataType::Smithy; }

    void StartSellMode(Transform* tf_Player);
    void EndSellMode();

    // Picks the chest that is due first, and sets the countdown by the wall clock.
    void UpdateChestOpenRemainTimeUI(const ChestStatus* changedChestStatus = nullptr);
    void UpdateEggInIncubator();
    void DestroyCurChest();
    void UpdateRemainTimeUI();
    void ShowRemainTimeUI() { ShowPanels(true, false); }
    void ShowFinishedRevealUI() { ShowPanels(false, true); }
    void HideAllTimeUI() { ShowPanels(false, false); }

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void Validate() const override;

private:
    void OnInit() override;
    void _OnUpdateState_Purchased() override;
    void _OnPurchase() override;
    void ShowPanels(bool countdown, bool finished);

    Ref<Interaction::InteractionPlace> _interactionPlace;
    Ref<GameObject> _ui_ChestOpenTimer;
    Ref<GameObject> _ui_BoxComplete;
    Ref<Text> _TMP_ChestOpenRemainTime;
    Ref<Transform> _TF_EggOn;

    GameTimer _chestOpenRemainTimer;
    bool _init = false;
    bool _isSubscribed = false;
    std::optional<ChestStatus> _curOpeningChestStatus;
};

} // namespace Tavrel::ArcadeWorld::ForBuilding

namespace Tavrel {
using ArcadeWorld::ForBuilding::Smithy;
} // namespace Tavrel
