/*
 * Stores the tutorial step and the first-time and HUD flags as flat members, and restores them
 * under the same keys. Loading reads each member on its own first and only then works out a
 * damaged first-entry flag from the step, so that repair has to stay after the reads.
 */
#include "save_data/records/save_data_on_boarding.h"

#include "save_data/record_reader.h"

namespace Tavrel::SaveData {

void SaveData_OnBoarding::OnSave(JsonNode& node) const {
    node.Add(KEY_IS_FIRST_ENTER, IsFirstEnter);
    node.Add(KEY_IS_FIRST_ACQUIRE_CHEST, IsFirstChest);
    node.Add(KEY_IS_DAGGER_EAT, IsDaggerEat);
    node.Add(KEY_IS_BONFIRE_UNLOCKED, IsBoneFireUnlocked);
    node.Add(KEY_VISIBLE_UI_ABILITY, Visible_UI_Ability);
    node.Add(KEY_VISIBLE_UI_MONSTERBALL, Visible_UI_MonsterBall);
    node.Add(KEY_VISIBLE_UI_ALLY_INVENTORY, Visible_UI_AllyInventory);
    node.Add(KEY_VISIBLE_UI_WEAPON_INVENTORY, Visible_UI_WeaponInventory);
    node.Add(KEY_VISIBLE_UI_CARGO, Visible_UI_Cargo);
    node.Add(KEY_VISIBLE_UI_WORLDMAP, Visible_UI_WorldMap);
    // The step is stored as its number, so renumbering a step would change what existing saves
    // mean.
    node.Add(KEY_TUTO_PROGRESS, static_cast<int>(TutoProgress));
}

void SaveData_OnBoarding::OnLoad(RecordReader& node) {
    IsFirstEnter = node.ReadBool(KEY_IS_FIRST_ENTER, true);
    IsFirstChest = node.ReadBool(KEY_IS_FIRST_ACQUIRE_CHEST, true);
    IsDaggerEat = node.ReadBool(KEY_IS_DAGGER_EAT);
    IsBoneFireUnlocked = node.ReadBool(KEY_IS_BONFIRE_UNLOCKED);
    Visible_UI_Ability = node.ReadBool(KEY_VISIBLE_UI_ABILITY, true);
    Visible_UI_MonsterBall = node.ReadBool(KEY_VISIBLE_UI_MONSTERBALL, true);
    Visible_UI_AllyInventory = node.ReadBool(KEY_VISIBLE_UI_ALLY_INVENTORY, true);
    Visible_UI_WeaponInventory = node.ReadBool(KEY_VISIBLE_UI_WEAPON_INVENTORY, true);
    Visible_UI_Cargo = node.ReadBool(KEY_VISIBLE_UI_CARGO, true);
    Visible_UI_WorldMap = node.ReadBool(KEY_VISIBLE_UI_WORLDMAP, true);
    TutoProgress = node.ReadEnum(KEY_TUTO_PROGRESS, E_TutoProgress::None);
    // The first entry moves the step past None, and the same write keeps both.
    if (node.IsDamaged(KEY_IS_FIRST_ENTER) && !node.IsDamaged(KEY_TUTO_PROGRESS)) {
        // The fallback true would greet a returning player as new. With the flag damaged, a step
        // of 10 gives false, and a step of 0 gives true.
        IsFirstEnter = TutoProgress == E_TutoProgress::None;
    }
}

} // namespace Tavrel::SaveData
