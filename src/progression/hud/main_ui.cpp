/*
 * Starts the HUD's parts, then routes requests from the rest of the game to the screen or popup
 * concerned. Init has to run first, because it initialises the parts, ties the bars to their
 * change events and connects the side buttons to the methods that open screens. Opening a full
 * screen hides the side buttons and hands the screen a close callback, which ends in
 * ResetLobbyUIVisible. Popups get an empty callback instead and leave the side buttons as they
 * are. Parts are fetched through Linked, whose null result makes the request do nothing, apart
 * from a few quiet null tests on the way to and from the lobby.
 */
#include "progression/hud/main_ui.h"

#include "battle/abilities/ability_popup_view.h"
#include "battle/capture/monster_ball_view.h"
#include "battle/capture/skill_aiming_joypad.h"
#include "characters/player/player.h"
#include "common/account/user_data_manager.h"
#include "common/currency/stackable_item_hud_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/define_component.h"
#include "guidance/quests/views/main_quest_view.h"
#include "guidance/quests/views/quest_panel_view_list.h"
#include "guidance/quests/views/quest_popup_view.h"
#include "guidance/quests/views/quest_view_manager.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "progression/allies/ally_detail_view.h"
#include "progression/allies/ally_management_view.h"
#include "progression/chests/chest_detail_view.h"
#include "progression/chests/chest_management_view.h"
#include "progression/chests/chest_manager.h"
#include "progression/chests/chest_reward_view.h"
#include "progression/hud/account_exp_bar_ui.h"
#include "progression/hud/first_time_captured_popup.h"
#include "progression/hud/lobby_side_menu_buttons.h"
#include "progression/hud/player_hp_bar_main_hud.h"
#include "progression/hud/player_hud.h"
#include "progression/weapons/weapon_detail_view.h"
#include "progression/weapons/weapon_gacha_ui.h"
#include "progression/weapons/weapon_management_view.h"
#include "world/buildings/smithy.h"
#include "world/world_manager.h"

namespace Tavrel::UI {
namespace {

// ResetLobbyUIVisible also runs at the end of Init, when no screen need be open, so Hide is called
// just on a screen whose object is active.
template <class Screen>
void HideIfOpen(Screen& screen) {
    if (screen.IsObjectActive())
        screen.Hide();
}

} // namespace

// _playerTF is left out of this list because InitHeroWidgets sets it from the player. The last two
// names are methods, not fields.
DEFINE_COMPONENT(MainUI, _mainCamera, _battleFieldUI, _TF_captureMonsterUI, _accountExpBarUI, _playerHpBar_MainHud,
                 _panelJoypad, _playerHUD, _stackableHudManager, _weaponManagementView, _lobbySideMenuButtons,
                 _weaponGachaUI, _weaponDetailView, _abilityPopupView, _chestManagementView, _chestDetailView,
                 _chestRewardView, _questPanelViewList, _questPopupView, _mainQuestView, _skillAimingJoypad,
                 _monsterBallView, _allyManagementView, _allyDetailView, _firstTimeCapturedPopup, OpenMenu_WeaponGacha,
                 OpenMenu_WeaponInventory)

void MainUI::Validate() const {
    const bool hasWidgets = _TF_captureMonsterUI && _accountExpBarUI && _playerHpBar_MainHud && _panelJoypad &&
                            _playerHUD && _stackableHudManager && _lobbySideMenuButtons && _questPanelViewList &&
                            _skillAimingJoypad && _monsterBallView;
    const bool hasScreens = _weaponManagementView && _weaponGachaUI && _chestManagementView && _allyManagementView;
    const bool hasPopups = _weaponDetailView && _abilityPopupView && _chestDetailView && _chestRewardView &&
                           _questPopupView && _mainQuestView && _allyDetailView && _firstTimeCapturedPopup;
    // One report covers all three groups and does not say which part is absent. The name of a
    // missing part comes from the Linked calls, which pass it along.
    if (!hasWidgets || !hasScreens || !hasPopups)
        ReportProblem("needs every one of its widgets, screens and popups");
}

// A widget, screen or popup that the data lacks is an error line and stays out of play; the rest of the HUD works.
void MainUI::Init(Player& player) {
    // Written out instead of using InitPart, which can only call Init without arguments: the
    // joypad also needs the player as its target, and gets it after its own Init.
    if (auto* joypad = Linked(_panelJoypad, "_panelJoypad")) {
        joypad->Init();
        joypad->SetTarget(&player);
    }
    InitPart(_skillAimingJoypad, "_skillAimingJoypad");
    InitHeroWidgets(player);
    InitPart(_stackableHudManager, "_stackableHudManager");

    InitPart(_weaponManagementView, "_weaponManagementView");
    InitPart(_allyManagementView, "_allyManagementView");
    InitPart(_abilityPopupView, "_abilityPopupView");
    InitPart(_chestManagementView, "_chestManagementView");
    InitPart(_chestDetailView, "_chestDetailView");

    InitSideButtons();
    InitPart(_monsterBallView, "_monsterBallView");
    // Linked yields null for a missing view, and that null is passed on, so QuestViewManager::Init
    // must be able to take null for each of the three.
    QuestViewManager::Init(Linked(_questPanelViewList, "_questPanelViewList"),
                           Linked(_questPopupView, "_questPopupView"), Linked(_mainQuestView, "_mainQuestView"));
    // Comes last because it shows the side buttons, which by now have their visibility flags and
    // their listeners.
    ResetLobbyUIVisible();
}

void MainUI::InitHeroWidgets(Player& player) {
    // Set before the hud block below, which hands the same pointer to the home pointer by way of
    // PlayerHUD::Init. The transform stays the player's; nothing here owns it.
    _playerTF = &player.GetTransform();
    if (auto* hud = Linked(_playerHUD, "_playerHUD"))
        hud->Init(_playerTF, WorldManager::TF_Home());
    if (auto* bar = Linked(_accountExpBarUI, "_accountExpBarUI")) {
        // The current values are drawn first and the listener added after, so the bar is right
        // before the first change of experience arrives.
        bar->Init(UserDataManager::Exp(), UserDataManager::Level());
        UserDataManager::OnChangeExp.Add(bar, &AccountExpBarUI::UpdateExp);
    }
    if (auto* bar = Linked(_playerHpBar_MainHud, "_playerHpBar_MainHud")) {
        // Draws a full bar: with a maximum of 120 it shows 120 of 120. Current hit points reach it
        // through OnChangedHp, which supplies both the current and the maximum value.
        bar->Init(player.MaxHp());
        player.OnChangedHp.Add(bar, &PlayerHpBar_MainHud::UpdateHpGuage);
    }
}

void MainUI::InitSideButtons() {
    LobbySideMenuButtons* buttons = Linked(_lobbySideMenuButtons, "_lobbySideMenuButtons");
    if (!buttons)
        return;
    // The three flags are read once, here. A button revealed later has to be switched on through
    // the setters of LobbySideMenuButtons.
    buttons->Init(OnBoardingManager::Visible_UI_Ability(), OnBoardingManager::Visible_UI_WeaponInventory(),
                  OnBoardingManager::Visible_UI_AllyInventory());
    buttons->OnWeaponInventoryBtnTouched.Add(this, &MainUI::OpenMenu_WeaponInventory);
    buttons->OnAbilityBtnTouched.Add(this, &MainUI::OpenPopup_AbilityView);
    buttons->OnAllyBtnTouched.Add(this, &MainUI::OpenMenu_AllyInventory);
}

void MainUI::SetVisible_SkillAimingJoypad(bool visible) {
    if (auto* joypad = Linked(_skillAimingJoypad, "_skillAimingJoypad"))
        joypad->SetObjectActive(visible);
}

void MainUI::ResetLobbyUIVisible() {
    // The screens are tested quietly because this runs at each return to the lobby, and a missing
    // screen has nothing to close. Hiding them comes before showing the buttons, so the lobby ends
    // with the buttons active.
    if (_weaponManagementView)
        HideIfOpen(*_weaponManagementView);
    if (_allyManagementView)
        HideIfOpen(*_allyManagementView);
    if (_weaponGachaUI)
        HideIfOpen(*_weaponGachaUI);
    if (_chestManagementView)
        HideIfOpen(*_chestManagementView);
    if (auto* buttons = Linked(_lobbySideMenuButtons, "_lobbySideMenuButtons"))
        buttons->SetObjectActive(true);
}

// Has an effect as soon as it is called: the buttons go at once, and just their return is
// deferred. It must therefore be called only when a screen is really about to open, or the buttons
// stay hidden with no screen to bring them back.
std::function<void()> MainUI::LeaveLobby() {
    if (_lobbySideMenuButtons)
        _lobbySideMenuButtons->SetObjectActive(false);
    // The callback is kept by the screen and may run much later, so it holds a Ref and tests it
    // instead of relying on a bare this.
    return [self = Ref<MainUI>(this)] {
        if (self)
            self->ResetLobbyUIVisible();
    };
}

void MainUI::OpenMenu_WeaponInventory() {
    // LeaveLobby is called inside the null test, as an argument of Show. A missing screen thus
    // leaves the side buttons visible, and with a present one they are hidden before Show begins.
    if (auto* screen = Linked(_weaponManagementView, "_weaponManagementView"))
        screen->Show(LeaveLobby());
}

void MainUI::OpenMenu_AllyInventory() {
    if (auto* screen = Linked(_allyManagementView, "_allyManagementView"))
        screen->Show(LeaveLobby());
}

void MainUI::OpenMenu_WeaponGacha(Smithy* smithy) {
    if (auto* screen = Linked(_weaponGachaUI, "_weaponGachaUI"))
        screen->Show(smithy, LeaveLobby());
}

void MainUI::OpenMenu_ChestManagementView(Smithy* smithy) {
    // The chest statuses are fetched at each opening, so the screen starts from the state of that
    // moment.
    if (auto* screen = Linked(_chestManagementView, "_chestManagementView"))
        screen->Show(smithy, ChestManager::GetAllChestStatus(), LeaveLobby());
}

void MainUI::OpenPopup_AbilityView() {
    // The empty braces are an empty close callback: the side buttons were not hidden for a popup,
    // so closing it has nothing to restore.
    if (auto* popup = Linked(_abilityPopupView, "_abilityPopupView"))
        popup->Show({});
}

void MainUI::OpenPopup_WeaponDetailView(const std::shared_ptr<WeaponStatus>& weaponStatus) {
    if (auto* popup = Linked(_weaponDetailView, "_weaponDetailView"))
        popup->Show(weaponStatus, {});
}

void MainUI::OpenPopup_AllyDetailView(const Halvora::Statics::AllyData* data) {
    if (auto* popup = Linked(_allyDetailView, "_allyDetailView"))
        popup->Show(data, {});
}

void MainUI::OpenPopup_ChestRewardPopup(int chestID, const std::vector<ItemFormFillInfo>& fillInfoList) {
    if (auto* popup = Linked(_chestRewardView, "_chestRewardView"))
        popup->Show(chestID, fillInfoList, {});
}

void MainUI::OpenPopup_FirstTimeCaptured(const std::shared_ptr<AllyStatus>& newAllyStatus) {
    auto* popup = Linked(_firstTimeCapturedPopup, "_firstTimeCapturedPopup");
    // A null status is dropped as well, which the dereference below depends on. A capture that
    // arrives while the popup is up is not queued: of two in quick succession, just the first is
    // shown.
    if (popup && newAllyStatus && !popup->IsShow())
        popup->Show(*newAllyStatus);
}

void MainUI::EnterWeaponChooseEquipSlotMode(int selectedWeapon_AcquireId) {
    // Reaches the screen without opening it or touching the side buttons.
    // WeaponDetailView::ChooseSlot enters the mode through here, and
    // WeaponEquipSlotView::EquipItemToSlot leaves it through the method below.
    if (auto* screen = Linked(_weaponManagementView, "_weaponManagementView"))
        screen->EnterWeaponChooseEquipSlotMode(selectedWeapon_AcquireId);
}

void MainUI::ExitWeaponChooseEquipSlotMode() {
    if (auto* screen = Linked(_weaponManagementView, "_weaponManagementView"))
        screen->ExitWeaponChooseEquipSlotMode();
}

void MainUI::EnterAllyChooseEquipSlotMode(int selectedAllyID) {
    // The ally screen's method bears the same name as the weapon screen's, but the id passed here
    // is an ally's.
    if (auto* screen = Linked(_allyManagementView, "_allyManagementView"))
        screen->EnterWeaponChooseEquipSlotMode(selectedAllyID);
}

void MainUI::ExitAllyChooseEquipSlotMode() {
    if (auto* screen = Linked(_allyManagementView, "_allyManagementView"))
        screen->ExitWeaponChooseEquipSlotMode();
}

} // namespace Tavrel::UI
