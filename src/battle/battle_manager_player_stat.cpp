/*
 * Builds the hero's stat from scratch on each call, starting from the UnitStat defaults. Ability
 * effects replace or add to those values, and the main weapon then adds attack and sets the base
 * attack speed. Nothing is cached, so a caller sees a new level or weapon by asking again.
 */
#include "battle/battle_manager.h"

#include "common/account/ability_effect.h"
#include "common/account/ability_manager.h"
#include "progression/weapons/weapon_manager.h"
#include "statics/records/remote_config.h"
#include "statics/records/weapon_data.h"

namespace Tavrel::ArcadeWorld::Battle {

using Halvora::Statics::RemoteConfig;

namespace {

// Attack speed and the critical rate are kept in thousandths.
constexpr int WHOLE = 1000;
constexpr float THOUSANDTH = 0.001F;

} // namespace

UnitStat BattleManager::GetPlayerStat() {
    // Asked only so that a missing record is named in the log.
    AbilityManager::GetAllAbilityLevel();

    UnitStat stat;
    stat.MaxHp = AbilityEffect(E_AbilityType::Hp, stat.MaxHp);
    stat.Attack = AbilityEffect(E_AbilityType::Power, stat.Attack);
    stat.AttackAdd_SubWeapon = AbilityEffect(E_AbilityType::Mastery_SubWeapon);
    if (const auto* weapon = WeaponManager::GetEquipingMainWeaponData()) {
        stat.Attack +=
            WeaponManager::GetEquipingMainWeaponStatus()->GetFinalAttackDamage(weapon->Damage, weapon->Damage_Growth);
        // Main weapon mastery counts only while a main weapon is equipped.
        stat.Attack += AbilityEffect(E_AbilityType::Mastery_MainWeapon);
        stat.AtkSpd = weapon->AtkSpeed;
    } else {
        stat.AtkSpd = RemoteConfig::GetFloat(RemoteConfig::Player_Init_AtkSpd);
    }
    // Scales the base chosen above, so it must come after both branches. An effect of 1250 on a
    // base of 2 gives 2.5, and the default of 1000 leaves the base unchanged.
    stat.AtkSpd *= static_cast<float>(AbilityEffect(E_AbilityType::AttackSpeed, WHOLE)) * THOUSANDTH;
    stat.MoveSpeed = static_cast<float>(AbilityEffect(E_AbilityType::MoveSpeed, static_cast<int>(stat.MoveSpeed)));
    stat.CritRate = static_cast<float>(AbilityEffect(E_AbilityType::Crit_Rate)) * THOUSANDTH;
    return stat;
}

} // namespace Tavrel::ArcadeWorld::Battle
