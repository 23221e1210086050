/*
 * Shows on the building how far the chests are and runs the visit when the player enters the
 * interaction place. Chest events, the purchased state and the return from a pause all lead to
 * UpdateChestOpenRemainTimeUI, which picks a chest and sets up the egg, the timer and the panels
 * from scratch. Between those refreshes Update only counts the timer down and rewrites the text,
 * and the timer's alarm switches to the finished panel.
 */
#include "world/buildings/smithy.h"

#include "battle/cargo/cargo_manager.h"
#include "characters/player/player.h"
#include "common/camera/camera_helper.h"
#include "common/extensions/transforms.h"
#include "common/saturating.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/define_component.h"
#include "engine/ui/text.h"
#include "guidance/global_event_manager.h"
#include "progression/chests/chest_manager.h"
#include "progression/hud/main_ui.h"
#include "statics/records/chest_data.h"
#include "world/items/edible_item_base.h"
#include "world/places/interaction_place.h"
#include "world/world_manager.h"

#include <fmt/format.h>

namespace Tavrel::ArcadeWorld::ForBuilding {

namespace {

// The text drops fractions, so the countdown runs this much longer to end on 0 and never early.
constexpr float COUNTDOWN_MARGIN = 1;

} // namespace

DEFINE_COMPONENT(Smithy, _interactionPlace, _ui_ChestOpenTimer, _ui_BoxComplete, _TMP_ChestOpenRemainTime, _TF_EggOn)

void Smithy::OnInit() {
    TypedBuildingBase::OnInit();
    HideAllTimeUI();
    // Hooked up before the purchased branch below, which may already start the timer.
    _chestOpenRemainTimer.AddAlarmListener(this, &Smithy::ShowFinishedRevealUI);
    // A smithy that is already bought goes through the purchased handler here. Otherwise the place
    // is switched off, and that handler is what switches it on.
    if (IsPurchased())
        _OnUpdateState_Purchased();
    else if (auto* place = Linked(_interactionPlace, "_interactionPlace"))
        place->SetObjectActive(false);
    _init = true;
}

void Smithy::_OnUpdateState_Purchased() {
    InteractionPlace* place = Linked(_interactionPlace, "_interactionPlace");
    if (place)
        place->SetObjectActive(true);
    // The exchange returns the old flag, so the handlers are added on the first call only, however
    // often the state is updated.
    if (!std::exchange(_isSubscribed, true)) {
        if (place) {
            place->OnPlayerEnter.Add(this, &Smithy::StartSellMode);
            place->OnPlayerExit.Add(this, &Smithy::EndSellMode);
        }
        // The status in the event is ignored, because the chest that is due first can only be
        // found by looking at all of them.
        const auto refresh = [this](const auto& /*status*/) { UpdateChestOpenRemainTimeUI(); };
        ChestManager::OnChestAcquired.Add(this, refresh);
        ChestManager::OnChestOpened.Add(this, refresh);
    }
    UpdateChestOpenRemainTimeUI();
}

void Smithy::_OnPurchase() {
    GlobalEventManager::AddEventCount(E_GlobalEventType::Build_Smithy, 1, 0);
}

void Smithy::StartSellMode(Transform* /*tf_Player*/) {
    CameraHelper::SetCamera_ShopNegotiating();
    CargoManager::ClearCargoToInventory();
    // The egg goes to the incubator spot, or to the building's own position if no spot is
    // assigned.
    if (Player* player = WorldManager::Player())
        player->AcquireChest_HomePlace(_TF_EggOn ? _TF_EggOn->Position() : GetTransform().Position());
    if (auto* hud = WorldManager::MainUI())
        hud->OpenMenu_ChestManagementView(this);
    if (BuildingStatus_Smithy* status = Data())
        status->EnterCount = SaturatingAdd(status->EnterCount, 1);
}

void Smithy::EndSellMode() {
    CameraHelper::SetCamera_StopPlayer();
    if (auto* hud = WorldManager::MainUI())
        hud->ResetLobbyUIVisible();
    if (Player* player = WorldManager::Player())
        player->TerminateState();
}

void Smithy::UpdateChestOpenRemainTimeUI(const ChestStatus* /*changedChestStatus*/) {
    _curOpeningChestStatus.reset();
    // The comparison is strict, so with finish ticks 500, 300 and 300 the second chest is kept.
    // The status is copied, so the field does not follow later changes until the next refresh.
    for (const auto& status : ChestManager::GetAllChestStatus())
        if (status &&
            (!_curOpeningChestStatus || status->RevealFinishTimeTick < _curOpeningChestStatus->RevealFinishTimeTick))
            _curOpeningChestStatus = *status;
    // Comes before the early returns, so that the old egg goes away even when no chest is left.
    UpdateEggInIncubator();

    // Stopped ahead of both early returns, neither of which starts it again.
    _chestOpenRemainTimer.Stop();
    if (!_curOpeningChestStatus)
        return HideAllTimeUI();
    const double seconds =
        WallClock::SecondsBetween(WallClock::NowTicks(), _curOpeningChestStatus->RevealFinishTimeTick);
    if (seconds < 0)
        return ShowFinishedRevealUI();
    // With 90.4 seconds left the timer gets 91.4, and the text starts at 1m31s.
    _chestOpenRemainTimer.StartTimer(static_cast<float>(seconds) + COUNTDOWN_MARGIN);
    ShowRemainTimeUI();
    UpdateRemainTimeUI();
}

void Smithy::UpdateEggInIncubator() {
    // The old egg is removed even if no new one follows, be it for lack of a chest, its table row,
    // the spot or the prefab.
    DestroyCurChest();
    const auto* row =
        _curOpeningChestStatus ? Halvora::Statics::ChestData::Get(_curOpeningChestStatus->ID_Chest) : nullptr;
    EdibleItemBase* egg = row && Linked(_TF_EggOn, "_TF_EggOn")
                              ? EdibleItemBase::CreateItem(E_EdibleItemType::FieldChest, row->PrefabName)
                              : nullptr;
    if (!egg)
        return;
    // This egg is only for show. The call also disables its collider, so the hero cannot pick it
    // up from the incubator.
    egg->SetInteractable(false);
    egg->GetTransform().SetParent(_TF_EggOn);
    Common::Exrensions::ResetTRS(egg->GetTransform());
}

void Smithy::DestroyCurChest() {
    // Takes everything under the spot, so nothing that has to last may be parented there.
    if (_TF_EggOn)
        Common::Exrensions::DeleteChildren(*_TF_EggOn);
}

void Smithy::UpdateRemainTimeUI() {
    // The cast drops the fraction: 125.9 becomes 125 and reads 2m5s, while 59.9 reads 59s. Seconds
    // are not padded with a zero.
    const auto remaining = static_cast<std::int64_t>(_chestOpenRemainTimer.RemainTime());
    const std::int64_t minutes = remaining / 60;
    const std::int64_t seconds = remaining % 60;
    if (Text* text = Linked(_TMP_ChestOpenRemainTime, "_TMP_ChestOpenRemainTime"))
        text->SetText(minutes <= 0 ? fmt::format("{}s", seconds) : fmt::format("{}m{}s", minutes, seconds));
}

// The two panels are looked up separately, so if one is not assigned the other is still set.
void Smithy::ShowPanels(bool countdown, bool finished) {
    if (GameObject* panel = Linked(_ui_ChestOpenTimer, "_ui_ChestOpenTimer"))
        panel->SetActive(countdown);
    if (GameObject* panel = Linked(_ui_BoxComplete, "_ui_BoxComplete"))
        panel->SetActive(finished);
}

void Smithy::Update() {
    if (_chestOpenRemainTimer.TimeOver())
        return;
    _chestOpenRemainTimer.ElapsedTime(Time::DeltaTime());
    UpdateRemainTimeUI();
}

void Smithy::OnApplicationPause(bool paused) {
    // Update adds up frame time, which need not match the time spent in the pause, so the
    // countdown is set again from the wall clock. Before OnInit, or while the smithy is not
    // bought, there is nothing to refresh.
    if (!paused && _init && IsPurchased())
        UpdateChestOpenRemainTimeUI();
}

void Smithy::Validate() const {
    TypedBuildingBase::Validate();
    if (!_interactionPlace || !_ui_ChestOpenTimer || !_ui_BoxComplete || !_TMP_ChestOpenRemainTime || !_TF_EggOn)
        ReportProblem("needs an interaction place, both panels, a countdown text and a spot for the egg");
}

} // namespace Tavrel::ArcadeWorld::ForBuilding
