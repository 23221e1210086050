#pragma once

#include "characters/unit_fwd.h"
#include "foundation/behaviour_base.h"
#include "save_data/status/ally_status.h"
#include "save_data/status/weapon_status.h"
#include "statics/item_form_fill_info.h"

#include <string_view>

namespace Engine {
class Camera;
}
namespace Halvora::Statics {
struct AllyData;
}
namespace Tavrel {
class PlayerHUD;
}
namespace Tavrel::ArcadeWorld::Battle::UI {
class AbilityPopupView;
}
namespace Tavrel::ArcadeWorld::ForBuilding {
class Smithy;
}
namespace Tavrel::ArcadeWorld::ForCharacter::Playable {
class PanelJoypad;
}
namespace Tavrel::Chest {
class ChestDetailView;
class ChestManagementView;
class ChestRewardView;
} // namespace Tavrel::Chest
namespace Tavrel::ForAlly {
class AllyDetailView;
class AllyManagementView;
} // namespace Tavrel::ForAlly
namespace Tavrel::ForSkill {
class MonsterBallView;
class SkillAimingJoypad;
} // namespace Tavrel::ForSkill
namespace Tavrel::ForWeapon {
class WeaponGachaUI;
class WeaponManagementView;
} // namespace Tavrel::ForWeapon
namespace Tavrel::Quest {
class MainQuestView;
class QuestPanelViewList;
class QuestPopupView;
} // namespace Tavrel::Quest
namespace Tavrel::UserCurrency {
class StackableItemHudManager;
}

namespace Tavrel::UI {

class AccountExpBarUI;
class FirstTimeCapturedPopup;
class LobbySideMenuButtons;
class PlayerHpBar_MainHud;
class WeaponDetailView;

// The root of the HUD, on the game scene's screen canvas. It starts every widget, and the rest of the game opens
// screens and popups through it. The lobby is the state with no full screen open, in which the side buttons show.
class MainUI final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(MainUI, Halvora::Util::BehaviourBase)

public:
    void Init(Player& player);
    void Validate() const override;

    Transform* BattleFieldUI() const { return _battleFieldUI; }
    Transform* TF_CaptureMonsterUI() const { return _TF_captureMonsterUI; }
    void SetVisible_SkillAimingJoypad(bool visible);

    // Closes every full screen and shows the side buttons.
    void ResetLobbyUIVisible();

    // Full screens. Closing one leads back to the lobby.
    void OpenMenu_WeaponInventory();
    void OpenMenu_AllyInventory();
    void OpenMenu_WeaponGacha(ArcadeWorld::ForBuilding::Smithy* smithy);
    void OpenMenu_ChestManagementView(ArcadeWorld::ForBuilding::Smithy* smithy);

    // Popups, shown over whatever is open.
    void OpenPopup_AbilityView();
    void OpenPopup_WeaponDetailView(const std::shared_ptr<WeaponStatus>& weaponStatus);
    void OpenPopup_AllyDetailView(const Halvora::Statics::AllyData* data);
    void OpenPopup_ChestRewardPopup(int chestID, const std::vector<ItemFormFillInfo>& fillInfoList);
    // Dropped while another is showing.
    void OpenPopup_FirstTimeCaptured(const std::shared_ptr<AllyStatus>& newAllyStatus);
    // The chest slots have no popups of their own.
    void OpenPopup_WeaponChestSlotView() {}
    void OpenPopup_WeaponChestDataView() {}

    void EnterWeaponChooseEquipSlotMode(int selectedWeapon_AcquireId);
    void ExitWeaponChooseEquipSlotMode();
    void EnterAllyChooseEquipSlotMode(int selectedAllyID);
    void ExitAllyChooseEquipSlotMode();

private:
    // Starts a part that the data gave; a missing one is an error line.
    template <typename T>
    void InitPart(const Ref<T>& part, std::string_view name) const {
        if (T* linked = Linked(part, name))
            linked->Init();
    }
    void InitHeroWidgets(Player& player);
    void InitSideButtons();
    // Hides the side buttons, and gives the close callback that brings them back.
    std::function<void()> LeaveLobby();

    Ref<Transform> _playerTF;
    Ref<Camera> _mainCamera;
    Ref<Transform> _battleFieldUI;
    Ref<Transform> _TF_captureMonsterUI;
    Ref<AccountExpBarUI> _accountExpBarUI;
    Ref<PlayerHpBar_MainHud> _playerHpBar_MainHud;
    Ref<ArcadeWorld::ForCharacter::Playable::PanelJoypad> _panelJoypad;
    Ref<PlayerHUD> _playerHUD;
    Ref<UserCurrency::StackableItemHudManager> _stackableHudManager;
    Ref<ForWeapon::WeaponManagementView> _weaponManagementView;
    Ref<LobbySideMenuButtons> _lobbySideMenuButtons;
    Ref<ForWeapon::WeaponGachaUI> _weaponGachaUI;
    Ref<WeaponDetailView> _weaponDetailView;
    Ref<ArcadeWorld::Battle::UI::AbilityPopupView> _abilityPopupView;
    Ref<Chest::ChestManagementView> _chestManagementView;
    Ref<Chest::ChestDetailView> _chestDetailView;
    Ref<Chest::ChestRewardView> _chestRewardView;
    Ref<Quest::QuestPanelViewList> _questPanelViewList;
    Ref<Quest::QuestPopupView> _questPopupView;
    Ref<Quest::MainQuestView> _mainQuestView;
    Ref<ForSkill::SkillAimingJoypad> _skillAimingJoypad;
    Ref<ForSkill::MonsterBallView> _monsterBallView;
    Ref<ForAlly::AllyManagementView> _allyManagementView;
    Ref<ForAlly::AllyDetailView> _allyDetailView;
    Ref<FirstTimeCapturedPopup> _firstTimeCapturedPopup;
};

} // namespace Tavrel::UI

namespace Tavrel {
using UI::MainUI;
} // namespace Tavrel
