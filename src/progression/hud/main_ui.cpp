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

template <class Screen>
void HideIfOpen(Screen& screen) {
    if (screen.IsObjectActive())
        screen.Hide();
}

} // namespace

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
    if (!hasWidgets || !hasScreens || !hasPopups)
        ReportProblem("needs every one of its widgets, screens and popups");
}

void MainUI::Init(Player& player) {
    _panelJoypad->Init();
    _panelJoypad->SetTarget(&player);
    _skillAimingJoypad->Init();
    InitHeroWidgets(player);
    _stackableHudManager->Init();

    _weaponManagementView->Init();
    _allyManagementView->Init();
    _abilityPopupView->Init();
    _chestManagementView->Init();
    _chestDetailView->Init();

    InitSideButtons();
    _monsterBallView->Init();
    QuestViewManager::Init(_questPanelViewList, _questPopupView, _mainQuestView);
    ResetLobbyUIVisible();
}

void MainUI::InitHeroWidgets(Player& player) {
    _playerTF = &player.GetTransform();
    _playerHUD->Init(_playerTF, WorldManager::TF_Home());
    _accountExpBarUI->Init(UserDataManager::Exp(), UserDataManager::Level());
    UserDataManager::OnChangeExp.Add(_accountExpBarUI.Get(), &AccountExpBarUI::UpdateExp);
    _playerHpBar_MainHud->Init(player.MaxHp());
    player.OnChangedHp.Add(_playerHpBar_MainHud.Get(), &PlayerHpBar_MainHud::UpdateHpGuage);
}

void MainUI::InitSideButtons() {
    _lobbySideMenuButtons->Init(OnBoardingManager::Visible_UI_Ability(),
                                OnBoardingManager::Visible_UI_WeaponInventory(),
                                OnBoardingManager::Visible_UI_AllyInventory());
    _lobbySideMenuButtons->OnWeaponInventoryBtnTouched.Add(this, &MainUI::OpenMenu_WeaponInventory);
    _lobbySideMenuButtons->OnAbilityBtnTouched.Add(this, &MainUI::OpenPopup_AbilityView);
    _lobbySideMenuButtons->OnAllyBtnTouched.Add(this, &MainUI::OpenMenu_AllyInventory);
}

void MainUI::SetVisible_SkillAimingJoypad(bool visible) {
    _skillAimingJoypad->SetObjectActive(visible);
}

void MainUI::ResetLobbyUIVisible() {
    HideIfOpen(*_weaponManagementView);
    HideIfOpen(*_allyManagementView);
    HideIfOpen(*_weaponGachaUI);
    HideIfOpen(*_chestManagementView);
    _lobbySideMenuButtons->SetObjectActive(true);
}

std::function<void()> MainUI::LeaveLobby() {
    _lobbySideMenuButtons->SetObjectActive(false);
    return [self = Ref<MainUI>(this)] {
        if (self)
            self->ResetLobbyUIVisible();
    };
}

void MainUI::OpenMenu_WeaponInventory() {
    _weaponManagementView->Show(LeaveLobby());
}

void MainUI::OpenMenu_AllyInventory() {
    _allyManagementView->Show(LeaveLobby());
}

void MainUI::OpenMenu_WeaponGacha(Smithy* smithy) {
    _weaponGachaUI->Show(smithy, LeaveLobby());
}

void MainUI::OpenMenu_ChestManagementView(Smithy* smithy) {
    _chestManagementView->Show(smithy, ChestManager::GetAllChestStatus(), LeaveLobby());
}

void MainUI::OpenPopup_AbilityView() {
    _abilityPopupView->Show({});
}

void MainUI::OpenPopup_WeaponDetailView(const std::shared_ptr<WeaponStatus>& weaponStatus) {
    _weaponDetailView->Show(weaponStatus, {});
}

void MainUI::OpenPopup_AllyDetailView(const Halvora::Statics::AllyData* data) {
    _allyDetailView->Show(data, {});
}

void MainUI::OpenPopup_ChestRewardPopup(int chestID, const std::vector<ItemFormFillInfo>& fillInfoList) {
    _chestRewardView->Show(chestID, fillInfoList, {});
}

void MainUI::OpenPopup_FirstTimeCaptured(const std::shared_ptr<AllyStatus>& newAllyStatus) {
    if (newAllyStatus && !_firstTimeCapturedPopup->IsShow())
        _firstTimeCapturedPopup->Show(*newAllyStatus);
}

void MainUI::EnterWeaponChooseEquipSlotMode(int selectedWeapon_AcquireId) {
    _weaponManagementView->EnterWeaponChooseEquipSlotMode(selectedWeapon_AcquireId);
}

void MainUI::ExitWeaponChooseEquipSlotMode() {
    _weaponManagementView->ExitWeaponChooseEquipSlotMode();
}

void MainUI::EnterAllyChooseEquipSlotMode(int selectedAllyID) {
    _allyManagementView->EnterWeaponChooseEquipSlotMode(selectedAllyID);
}

void MainUI::ExitAllyChooseEquipSlotMode() {
    _allyManagementView->ExitWeaponChooseEquipSlotMode();
}

} // namespace Tavrel::UI
