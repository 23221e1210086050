/*
 * Answers named questions about the static tables by going to DataBase and turning a miss into a
 * log line plus null or a sentinel. Lookups by plain id or key share FindRowOrReport; those that
 * log something other than the value looked up call ReportMissingRow themselves. The experience
 * methods build on LevelUpData_Exp, and two of them keep their result in static members after the
 * first call.
 */
#include "statics/statics_helper.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "statics/records/gacha_rate_data.h"
#include "statics/row_lookup.h"
#include "statics/tables.h"

namespace Halvora::Statics {

namespace {

// Shared by the three slot tables; Row needs RequireType and RequireCost. Both outputs are written
// on each path, so a missing row gives -1 and 999999.
template <class Row>
void GetSlotCost(int slotIndex, int& requireType, int& requireCost) {
    // Slots count from 0 and row ids from 1, so slot 0 reads row 1.
    const Row* row = DataBase::Get<Row>(slotIndex + 1);
    if (!row) {
        // The log shows the slot index, not the id: a line with 3 means that row 4 is missing.
        ReportMissingRow<Row>(slotIndex);
    }
    requireType = row ? row->RequireType : StaticsHelper::MISSING_TYPE;
    requireCost = row ? row->RequireCost : StaticsHelper::MISSING_AMOUNT;
}

} // namespace

const EnemyData* StaticsHelper::GetEnemyData(std::string_view key) {
    return FindRowOrReport<EnemyData>(key);
}

const EnemySpawnGroupData* StaticsHelper::GetEnemySpawnGroupData(std::string_view key) {
    return FindRowOrReport<EnemySpawnGroupData>(key);
}

const BuildingData* StaticsHelper::GetBuildingData(std::string_view key) {
    return FindRowOrReport<BuildingData>(key);
}

const BulletData* StaticsHelper::GetBulletData(std::string_view key) {
    return FindRowOrReport<BulletData>(key);
}

const EffectData* StaticsHelper::GetEffectData(std::string_view key) {
    return FindRowOrReport<EffectData>(key);
}

const WeaponData* StaticsHelper::GetWeaponData(int id_Weapon) {
    return FindRowOrReport<WeaponData>(id_Weapon);
}

const AllyBattleSkillData* StaticsHelper::GetAllyBattleSkillData(int skillId) {
    return FindRowOrReport<AllyBattleSkillData>(skillId);
}

// The enum's number is the row id. The miss is reported here so that the log shows the enum's name
// instead of that number.
const AbilityListElementInfo* StaticsHelper::GetAbilityListElementData(Tavrel::E_AbilityType abilityType) {
    const auto* row = DataBase::Get<AbilityListElementInfo>(static_cast<int>(abilityType));
    if (!row) {
        ReportMissingRow<AbilityListElementInfo>(EnumName(abilityType));
    }
    return row;
}

const AbilityLevelUpCostInfo* StaticsHelper::GetAbilityLevelUpCostData(Tavrel::E_AbilityType abilityType,
                                                                       int curLevel) {
    // Type and level together pick the row and neither is its id, so this tests rows one by one.
    const auto* found = DataBase::FindFirst<AbilityLevelUpCostInfo>([&](const AbilityLevelUpCostInfo& row) {
        return row.AbilityType == static_cast<int>(abilityType) && row.CurLevel == curLevel;
    });
    if (!found) {
        ReportMissingRow<AbilityLevelUpCostInfo>(fmt::format("type={0}, level={1}", EnumName(abilityType), curLevel));
    }
    return found;
}

// The vector is the caller's own, here and in the lists below, so sorting or trimming it leaves
// the table's order alone.
std::vector<const EnemyData*> StaticsHelper::GetAllEnemyData() {
    return DataBase::GetValues<EnemyData>();
}

std::vector<const EnemySpawnGroupData*> StaticsHelper::GetAllEnemySpawnGroupData() {
    return DataBase::GetValues<EnemySpawnGroupData>();
}

std::vector<const WeaponData*> StaticsHelper::GetAllWeaponData() {
    return DataBase::GetValues<WeaponData>();
}

std::vector<const BulletData*> StaticsHelper::GetAllBulletData() {
    return DataBase::GetValues<BulletData>();
}

std::vector<const EffectData*> StaticsHelper::GetAllEffectDataData() {
    return DataBase::GetValues<EffectData>();
}

std::vector<const GachaRateData*> StaticsHelper::GetAllGachaRateData() {
    return DataBase::GetValues<GachaRateData>();
}

std::vector<const LevelUpData_Exp*> StaticsHelper::LevelUpRequireAccExpData_All() {
    return DataBase::GetValues<LevelUpData_Exp>();
}

std::vector<const AbilityLevelUpCostInfo*> StaticsHelper::GetAllAbilityLevelUpCostData() {
    return DataBase::GetValues<AbilityLevelUpCostInfo>();
}

// Takes the row count as the highest level, which holds while level ids run from 1 without gaps.
// An early call on an empty table would store 0, and since only -1 triggers the count, 0 would
// stay.
int StaticsHelper::PlayerMaxLevel() {
    if (_playerMaxLevel == -1) {
        _playerMaxLevel = DataBase::GetCount<LevelUpData_Exp>();
    }
    return _playerMaxLevel;
}

int StaticsHelper::PlayerMaxExp_Acc() {
    if (_playerMaxExp_Acc == INIT_PLAYER_MAXEXP_ACC) {
        // The sentinel is 999999, so without this reset it would win std::max against any smaller
        // row.
        _playerMaxExp_Acc = 0;
        for (const LevelUpData_Exp* row : LevelUpRequireAccExpData_All()) {
            _playerMaxExp_Acc = std::max(_playerMaxExp_Acc, row->RequireExp_Acc);
        }
    }
    return _playerMaxExp_Acc;
}

int StaticsHelper::GetTotalRequireExp_Acc(int targetLevel) {
    const auto* row = FindRowOrReport<LevelUpData_Exp>(targetLevel);
    return row ? row->RequireExp_Acc : MISSING_AMOUNT;
}

// Subtracts the total of the row visited just before from that of level curLevel + 1, so rows must
// come in rising level order. With totals 0, 100 and 250 for levels 1 to 3, level 2 finds row 3
// and gives 250 - 100 = 150.
int StaticsHelper::GetTotalRequireExp_CurLevel(int curLevel) {
    // Checked first because the highest level has no next row, and the search would end in an
    // error line.
    if (curLevel == PlayerMaxLevel()) {
        return MISSING_AMOUNT;
    }
    // Asked at every gain of experience, so it walks the table without copying it.
    int previousExp = 0;
    const LevelUpData_Exp* next = DataBase::FindFirst<LevelUpData_Exp>([&](const LevelUpData_Exp& row) {
        if (row.id - 1 == curLevel) {
            return true;
        }
        // Remembers the last row before the match. It stays 0 when the first row matches, so that
        // row's whole total is returned.
        previousExp = row.RequireExp_Acc;
        return false;
    });
    if (!next) {
        ReportMissingRow<LevelUpData_Exp>(curLevel);
        return MISSING_AMOUNT;
    }
    return next->RequireExp_Acc - previousExp;
}

void StaticsHelper::GetSubWeaponSlot_PurchaseCost(int targetSlotIndex, int& requireType, int& requireCost) {
    GetSlotCost<SubWeaponUnlockCostData>(targetSlotIndex, requireType, requireCost);
}

void StaticsHelper::GetAllySlot_PurchaseCost(int targetSlotIndex, int& requireType, int& requireCost) {
    GetSlotCost<AllySlotUnlockCostData>(targetSlotIndex, requireType, requireCost);
}

void StaticsHelper::GetChestSlot_PurchaseCost(int targetSlotIndex, int& requireType, int& requireCost) {
    GetSlotCost<ChestSlotUnlockCostData>(targetSlotIndex, requireType, requireCost);
}

} // namespace Halvora::Statics
