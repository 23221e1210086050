#pragma once

#include <string_view>
#include <vector>

#include "statics/enums/ability_type.h"

namespace Halvora::Statics {

struct AbilityLevelUpCostInfo;
struct AbilityListElementInfo;
struct AllyBattleSkillData;
struct BuildingData;
struct BulletData;
struct EffectData;
struct EnemyData;
struct EnemySpawnGroupData;
struct GachaRateData;
struct LevelUpData_Exp;
struct WeaponData;

// The game's named lookups in the static tables. A lookup that finds nothing logs what was missing and gives null, or
// for amounts and prices the sentinels below. Lists are in table order.
class StaticsHelper {
public:
    static constexpr int MISSING_AMOUNT = 999999;
    static constexpr int MISSING_TYPE = -1;
    static constexpr int INIT_PLAYER_MAXEXP_ACC = MISSING_AMOUNT;

    static const EnemyData* GetEnemyData(std::string_view key);
    static const EnemySpawnGroupData* GetEnemySpawnGroupData(std::string_view key);
    static const BuildingData* GetBuildingData(std::string_view key);
    static const BulletData* GetBulletData(std::string_view key);
    static const EffectData* GetEffectData(std::string_view key);
    static const WeaponData* GetWeaponData(int id_Weapon);
    static const AllyBattleSkillData* GetAllyBattleSkillData(int skillId);
    static const AbilityListElementInfo* GetAbilityListElementData(Tavrel::E_AbilityType abilityType);
    static const AbilityLevelUpCostInfo* GetAbilityLevelUpCostData(Tavrel::E_AbilityType abilityType, int curLevel);

    static std::vector<const EnemyData*> GetAllEnemyData();
    static std::vector<const EnemySpawnGroupData*> GetAllEnemySpawnGroupData();
    static std::vector<const WeaponData*> GetAllWeaponData();
    static std::vector<const BulletData*> GetAllBulletData();
    static std::vector<const EffectData*> GetAllEffectDataData();
    static std::vector<const GachaRateData*> GetAllGachaRateData();
    static std::vector<const LevelUpData_Exp*> LevelUpRequireAccExpData_All();
    static std::vector<const AbilityLevelUpCostInfo*> GetAllAbilityLevelUpCostData();

    // These two are worked out on first use, so the tables must be loaded by then.
    static int PlayerMaxLevel();
    static int PlayerMaxExp_Acc();
    // Experience from the very start that the level needs.
    static int GetTotalRequireExp_Acc(int targetLevel);
    // Experience from the start of the level to the next one; MISSING_AMOUNT, silently, at the highest level.
    static int GetTotalRequireExp_CurLevel(int curLevel);

    // Slots count from 0. requireType is the number of a resource kind.
    static void GetSubWeaponSlot_PurchaseCost(int targetSlotIndex, int& requireType, int& requireCost);
    static void GetAllySlot_PurchaseCost(int targetSlotIndex, int& requireType, int& requireCost);
    static void GetChestSlot_PurchaseCost(int targetSlotIndex, int& requireType, int& requireCost);

private:
    static inline int _playerMaxLevel = -1;
    static inline int _playerMaxExp_Acc = INIT_PLAYER_MAXEXP_ACC;
};

} // namespace Halvora::Statics
