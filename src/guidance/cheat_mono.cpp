/*
 * Gives a development build keyboard shortcuts that grant resources, experience, weapons, chests,
 * power stones and allies. Each key sits beside its action in one constant table; Update walks the
 * table once the game has loaded and runs the action of every key that Input reports, so two keys
 * in one frame both take effect. The static methods at the end serve the HUD's hidden buttons and
 * need no key.
 */
#include "guidance/cheat_mono.h"

#include "battle/battle_manager.h"
#include "characters/player/player.h"
#include "common/account/user_data_manager.h"
#include "engine/platform/input.h"
#include "engine/scene/define_component.h"
#include "foundation/build_setting.h"
#include "progression/allies/ally_manager.h"
#include "progression/chests/chest_manager.h"
#include "progression/weapons/weapon_manager.h"
#include "statics/records/ally_data.h"
#include "world/game_starter.h"

namespace Tavrel {
namespace {

// Without a hero in the battle manager the key does nothing.
void ToggleInvincible() {
    if (Player* hero = BattleManager::Player())
        hero->Invincible = !hero->Invincible;
}

// Climbs from 0 to the first stone not yet held and grants that one: with 0 and 1 held, the loop
// stops at 2. A gap is filled before any higher stone.
void AcquireNextPowerStone() {
    int stone = 0;
    while (UserDataManager::IsPowerStoneAcquired(stone))
        ++stone;
    UserDataManager::AcquirePowerStone(stone);
}

void SummonSwords(std::string_view bulletKey) {
    if (Player* hero = BattleManager::Player())
        hero->SummonSpinSwords(bulletKey);
}

void AcquireEveryAlly() {
    for (const auto* ally : Halvora::Statics::AllyData::GetAllData())
        AllyManager::AcquireAlly(ally->id, false);
}

struct Cheat {
    Key key;
    // A plain function pointer keeps the table constexpr, so a lambda put here must capture
    // nothing.
    void (*act)();
};

constexpr Cheat CHEATS[] = {
    {Key::Digit1, [] { CheatMono::AddResources(100); }},
    {Key::Digit2, [] { CheatMono::AddResources(100000); }},
    {Key::Digit3, [] { UserDataManager::AddExp(1000); }},
    {Key::Digit4, [] { UserDataManager::AddExp(5000); }},
    {Key::K, ToggleInvincible},
    {Key::O, [] { WeaponManager::GetRandomWeapon_Many(30, E_Rarity::NONE, E_Rarity::NONE); }},
    {Key::P, [] { ChestManager::AcquireChest(1); }},
    {Key::I, ChestManager::ForceRevealAllChest},
    {Key::Digit0, AcquireNextPowerStone},
    {Key::B, [] { SummonSwords("SpinSword_1"); }},
    {Key::N, [] { SummonSwords("SpinSword_2"); }},
    {Key::M, [] { SummonSwords("SpinSword_3"); }},
    {Key::Space, AcquireEveryAlly},
};

} // namespace

DEFINE_COMPONENT(CheatMono)

void CheatMono::Update() {
    if (!Halvora::BuildTools::BuildSetting::IS_DEV() || !GameStarter::LoadFinished())
        return;
    for (const Cheat& cheat : CHEATS)
        if (Input::WasKeyPressed(cheat.key))
            cheat.act();
}

void CheatMono::AddResources(int amount) {
    using enum E_StackableItemType;
    // The amount goes to each kind in full, not shared out: 100 adds 100 of all three.
    for (const E_StackableItemType kind : {Stackable_SoulStone, Stackable_SoulStone2, Stackable_Wood})
        UserDataManager::AddStackableItem(kind, amount, true);
}

void CheatMono::KeepForDevelopment(Component* hiddenButton) {
    if (hiddenButton)
        hiddenButton->SetObjectActive(Halvora::BuildTools::BuildSetting::IS_DEV());
}

// Only an owned weapon goes into a slot.
void CheatMono::EquipTestWeapon() {
    constexpr int TEST_WEAPON = 10001;
    // The check keeps repeated presses from acquiring the weapon again; they just equip it.
    if (!WeaponManager::GetWeaponStatus_ByWeaponId(TEST_WEAPON))
        WeaponManager::AcquireWeapon(TEST_WEAPON);
    WeaponManager::EquipSubWeapon(TEST_WEAPON, 0);
}

} // namespace Tavrel
