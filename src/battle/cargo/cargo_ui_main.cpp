/*
 * Sets the cargo capacity from the cargo ability and connects the cargo widgets to the events that
 * change them. Init first brings CargoManager up to date, then hands its item list and capacity to
 * the bar and the list. From then on CargoManager's events drive those two widgets directly,
 * without passing through this class. The class itself handles ability changes, the visibility of
 * the contents and the pause after a level-up.
 */
#include "battle/cargo/cargo_ui_main.h"

#include "battle/cargo/cargo_bar_ui.h"
#include "battle/cargo/cargo_item_list_ui.h"
#include "common/account/ability_manager.h"
#include "common/account/user_data_manager.h"
#include "engine/scene/define_component.h"
#include "engine/ui/rect_transform.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "statics/records/ability_level_up_cost_info.h"
#include "statics/statics_helper.h"

namespace Tavrel::ArcadeWorld::Battle::Cargo {

namespace {

constexpr float LEVEL_UP_HIDE_SECONDS = 7;

} // namespace

DEFINE_COMPONENT(CargoUIMain_Base, RTF_Contents)
DEFINE_COMPONENT(CargoUIMain, _cargoBarUI, _cargoItemListUI)

void CargoUIMain::Init() {
    // The event reports later changes only, so the present level is applied by hand. This must
    // come before the bar's Init, which reads MaxCargo.
    UpdateMaxCargo(E_AbilityType::Cargo, AbilityManager::GetAbilityLevel(E_AbilityType::Cargo));
    AbilityManager::OnChangeAbilityLevel.Add(this, &CargoUIMain::UpdateMaxCargo);
    CargoManager::ReCalculateCurCargoAmount();
    UserDataManager::OnChangeLevel.Add(this, &CargoUIMain::OnChangeLevel);
    // The capacity and level hooks above are made even when a widget is missing; only the part
    // that touches the widgets is skipped.
    if (!IsWhole())
        return;

    _cargoBarUI->Init(CargoManager::CargoItemList(), CargoManager::MaxCargo());
    CargoManager::OnChangeStackableItem.Add(_cargoBarUI.Get(), &CargoBarUI::UpdateCurCargo);
    CargoManager::OnChangeMaxCargo.Add(_cargoBarUI.Get(), &CargoBarUI::UpdateMaxCargo);
    CargoManager::OnEatWhenCargoMaxed.Add(_cargoBarUI.Get(), &CargoBarUI::ShowAlertTMPAnim);

    _cargoItemListUI->Init(CargoManager::CargoItemList());
    CargoManager::OnChangeStackableItem.Add(_cargoItemListUI.Get(), &CargoItemListUI::UpdateCargoItemList);

    OnBoardingManager::OnChangeVisibleUI_Cargo.Add(this, &CargoUIMain::SetVisible);
    // Picks up the state already in force, since the event tells only of changes after this point.
    SetVisible(OnBoardingManager::Visible_UI_Cargo());
}

void CargoUIMain::UpdateMaxCargo(E_AbilityType type, int /*level*/) {
    // The event passes the type of the ability that changed, so other types are dropped here. The
    // level argument goes unused: the current level is asked for again below.
    if (type != E_AbilityType::Cargo)
        return;
    // Without a row for this level the capacity stays as it was.
    if (const auto* row =
            Halvora::Statics::StaticsHelper::GetAbilityLevelUpCostData(type, AbilityManager::GetAbilityLevel(type)))
        CargoManager::SetMaxCargo(row->EffectAmount);
}

void CargoUIMain::SetVisible(bool isShow) {
    if (RTF_Contents)
        RTF_Contents->SetObjectActive(isShow);
}

// A delayed call, since a routine would die with the contents hidden if the HUD were switched off meanwhile.
void CargoUIMain::OnChangeLevel(int /*value*/) {
    SetVisible(false);
    CallLater(LEVEL_UP_HIDE_SECONDS, [this] { SetVisible(true); });
}

void CargoUIMain::Validate() const {
    if (!RTF_Contents || !_cargoBarUI || !_cargoItemListUI)
        ReportProblem("needs its contents, its bar and its list");
}

} // namespace Tavrel::ArcadeWorld::Battle::Cargo
