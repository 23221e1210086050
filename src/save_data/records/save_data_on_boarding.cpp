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
    node.Add(KEY_TUTO_PROGRESS, static_cast<int>(TutoProgress));
}

void SaveData_OnBoarding::OnLoad(RecordReader& node) {
    IsFirstEnter = node[KEY_IS_FIRST_ENTER].AsBool(true);
    IsFirstChest = node[KEY_IS_FIRST_ACQUIRE_CHEST].AsBool(true);
    IsDaggerEat = node[KEY_IS_DAGGER_EAT].AsBool();
    IsBoneFireUnlocked = node[KEY_IS_BONFIRE_UNLOCKED].AsBool();
    Visible_UI_Ability = node[KEY_VISIBLE_UI_ABILITY].AsBool(true);
    Visible_UI_MonsterBall = node[KEY_VISIBLE_UI_MONSTERBALL].AsBool(true);
    Visible_UI_AllyInventory = node[KEY_VISIBLE_UI_ALLY_INVENTORY].AsBool(true);
    Visible_UI_WeaponInventory = node[KEY_VISIBLE_UI_WEAPON_INVENTORY].AsBool(true);
    Visible_UI_Cargo = node[KEY_VISIBLE_UI_CARGO].AsBool(true);
    Visible_UI_WorldMap = node[KEY_VISIBLE_UI_WORLDMAP].AsBool(true);
    TutoProgress = static_cast<E_TutoProgress>(node[KEY_TUTO_PROGRESS].AsInt());
}

} // namespace Tavrel::SaveData
