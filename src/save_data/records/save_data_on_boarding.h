#pragma once

#include "save_data/save_data_base.h"
#include "save_data/status/tuto_progress.h"

namespace Tavrel::SaveData {

// The tutorial step, the first-time flags and which parts of the HUD have been revealed. A new game hides every part,
// but a stored record that lacks a part's flag shows it.
class SaveData_OnBoarding final : public SaveDataBase {
public:
    static constexpr const char* KEY_IS_FIRST_ENTER = "isFirst";
    static constexpr const char* KEY_IS_FIRST_ACQUIRE_CHEST = "isFirstChest";
    static constexpr const char* KEY_IS_DAGGER_EAT = "isDagger";
    static constexpr const char* KEY_IS_BONFIRE_UNLOCKED = "isBonFire";
    static constexpr const char* KEY_VISIBLE_UI_ABILITY = "v_abi";
    static constexpr const char* KEY_VISIBLE_UI_MONSTERBALL = "v_ball";
    static constexpr const char* KEY_VISIBLE_UI_ALLY_INVENTORY = "v_a_inv";
    static constexpr const char* KEY_VISIBLE_UI_WEAPON_INVENTORY = "v_w_inv";
    static constexpr const char* KEY_VISIBLE_UI_CARGO = "v_crg";
    static constexpr const char* KEY_VISIBLE_UI_WORLDMAP = "v_wrd";
    static constexpr const char* KEY_TUTO_PROGRESS = "tuto";

    bool IsFirstEnter = true;
    bool IsFirstChest = true;
    bool IsDaggerEat = false;
    bool IsBoneFireUnlocked = false;
    bool Visible_UI_Ability = false;
    bool Visible_UI_MonsterBall = false;
    bool Visible_UI_AllyInventory = false;
    bool Visible_UI_WeaponInventory = false;
    bool Visible_UI_Cargo = false;
    bool Visible_UI_WorldMap = false;
    E_TutoProgress TutoProgress = E_TutoProgress::None;
    int UnlockedStage = 1; // not saved

    std::string_view Filename() const override { return "save_onboarding"; }

private:
    void OnSave(JsonNode& node) const override;
    void OnLoad(RecordReader& node) override;
};

} // namespace Tavrel::SaveData

namespace Tavrel {
using SaveData::SaveData_OnBoarding;
} // namespace Tavrel
