#include "battle/battle_manager.h"

#include "common/account/ability_manager.h"
#include "progression/weapons/weapon_manager.h"
#include "statics/records/ability_level_up_cost_info.h"
#include "statics/records/remote_config.h"
#include "statics/statics_helper.h"

namespace Tavrel::ArcadeWorld::Battle {

using Halvora::Statics::RemoteConfig;
using Halvora::Statics::StaticsHelper;

namespace {

// Attack speed and the critical rate are kept in thousandths.
constexpr int WHOLE = 1000;
constexpr float THOUSANDTH = 0.001F;

int EffectOf(E_AbilityType type, int withoutRow) {
    const auto* row = StaticsHelper::GetAbilityLevelUpCostData(type, AbilityManager::GetAbilityLevel(type));
    return row ? row->EffectAmount : withoutRow;
}

} // namespace

UnitStat BattleManager::GetPlayerStat() {
    // Asked only so that a missing record is named in the log.
    AbilityManager::GetAllAbilityLevel();

    UnitStat stat;
    stat.MaxHp = EffectOf(E_AbilityType::Hp, stat.MaxHp);
    stat.Attack = EffectOf(E_AbilityType::Power, stat.Attack);
    stat.AttackAdd_SubWeapon = EffectOf(E_AbilityType::Mastery_SubWeapon, 0);
    if (const auto* weapon = WeaponManager::GetEquipingMainWeaponData()) {
        stat.Attack +=
            WeaponManager::GetEquipingMainWeaponStatus()->GetFinalAttackDamage(weapon->Damage, weapon->Damage_Growth);
        stat.Attack += EffectOf(E_AbilityType::Mastery_MainWeapon, 0);
        stat.AtkSpd = weapon->AtkSpeed;
    } else {
        stat.AtkSpd = RemoteConfig::GetFloat(RemoteConfig::Player_Init_AtkSpd);
    }
    stat.AtkSpd *= static_cast<float>(EffectOf(E_AbilityType::AttackSpeed, WHOLE)) * THOUSANDTH;
    stat.MoveSpeed = static_cast<float>(EffectOf(E_AbilityType::MoveSpeed, static_cast<int>(stat.MoveSpeed)));
    stat.CritRate = static_cast<float>(EffectOf(E_AbilityType::Crit_Rate, 0)) * THOUSANDTH;
    return stat;
}

} // namespace Tavrel::ArcadeWorld::Battle
