/*
 * Checks that abilities, account levels and stages form unbroken ladders: every ability level has
 * its cost row, every account level needs more experience than the one before, and every stage
 * opens at a higher level than the last. Stages refer to account levels, and these hold the
 * accumulated experience, so the check of the monsters' experience goes through both tables. Each
 * rule looks at one row and its neighbour, which is enough to cover the whole ladder.
 */
#include "check/content_checks.h"
#include "check/report.h"
#include "statics/tables.h"

namespace Check {
namespace {

using namespace Tavrel;

constexpr int FIRST_TECHNIQUE_WEAPON = 100; // plus the level, from level 2

void CheckAbility(const AbilityListElementInfo& ability, const Report& report) {
    const bool isTechnique = ability.AbilityType_Enum == E_AbilityType::WeaponTech;
    if (!isTechnique)
        report.RequireSprite("UI/Ability/" + ability.IconName);
    // Levels run from 1 up to and including MaxLevel, and each needs its own cost row. A weapon
    // technique also has an icon for each level instead of one for all.
    for (int level = 1; level <= ability.MaxLevel; ++level) {
        const auto isOfLevel = [&](const auto& row) { return row.AbilityType == ability.id && row.CurLevel == level; };
        report.Require(AnyRow<AbilityLevelUpCostInfo>(isOfLevel), "has no cost row for level {}", level);
        if (isTechnique)
            report.RequireSprite(fmt::format("UI/Ability/{}_{}", ability.IconName, level));
        // Level 1 brings no weapon of its own; level 3, for example, needs the weapon row 103.
        if (isTechnique && level > 1)
            report.RequireRow<WeaponData>(FIRST_TECHNIQUE_WEAPON + level);
    }
}

void CheckAbilityLevel(const AbilityLevelUpCostInfo& level, const Report& report) {
    // In thousandths, 1000 is the whole. An attack speed of 1200 is 1.2 times the normal one, so
    // less than 1000 would slow the hero down; a critical rate of 250 is one in four, and more
    // than 1000 has no meaning.
    constexpr int WHOLE = 1000;
    report.RequireRow<AbilityListElementInfo>(level.AbilityType);
    report.Require(level.AbilityType_Enum != E_AbilityType::AttackSpeed || level.EffectAmount >= WHOLE,
                   "attack speed is in thousandths, from {} up", WHOLE);
    report.Require(level.AbilityType_Enum != E_AbilityType::Crit_Rate || level.EffectAmount <= WHOLE,
                   "the critical rate is in thousandths, up to {}", WHOLE);
    if (level.LockCondType_Enum == E_AbilityType::None)
        return;
    // A lock on a level above the other ability's MaxLevel could never open.
    if (const auto* key = report.RequireRow<AbilityListElementInfo>(level.LockCondType))
        report.Require(level.LockCondLevel <= key->MaxLevel, "waits for a level that {} never reaches", key->Title);
}

void CheckLevel(const LevelUpData_Exp& level, const Report& report) {
    if (level.id == 1)
        report.Require(level.RequireExp_Acc == 0, "must start from 0");
    else if (const auto* before = report.RequireRow<LevelUpData_Exp>(level.id - 1))
        report.Require(level.RequireExp_Acc > before->RequireExp_Acc, "needs no more than the level before");
}

void CheckStage(const StageData& stage, const Report& report) {
    const auto* opening = report.RequireRow<LevelUpData_Exp>(stage.UnlockLevel);
    if (stage.id == 1)
        report.Require(stage.UnlockLevel == 1, "must be open from the start");
    else if (const auto* before = opening ? report.RequireRow<StageData>(stage.id - 1) : nullptr)
        report.Require(stage.UnlockLevel > before->UnlockLevel, "opens no later than the stage before");
}

// The accumulated experience at which a stage opens, or 0 when a row is missing. It looks rows up
// without reporting, because CheckStage and CheckLevel already report the gaps.
int ExpThatOpens(int stageId) {
    const auto* stage = DataBase::Get<StageData>(stageId);
    const auto* level = stage ? DataBase::Get<LevelUpData_Exp>(stage->UnlockLevel) : nullptr;
    return level ? level->RequireExp_Acc : 0;
}

// One knock-out must not carry the account right across a later stage.
void CheckMonsterExp(const EnemyData& enemy, const Report& report) {
    // Starts after the monster's own stage and stops before the last one, which has no successor
    // to skip to. If stage 3 opens at 500 and stage 4 at 900, a drop of 400 is the most allowed:
    // from 499 it leads to 899, still inside stage 3. Counting this way relies on stage ids that
    // run from 1 without gaps.
    for (int stage = enemy.ThemeId + 1; stage < DataBase::GetCount<StageData>(); ++stage)
        report.Require(enemy.DropAccountExpAmount <= ExpThatOpens(stage + 1) - ExpThatOpens(stage),
                       "its experience can skip stage {}", stage);
}

} // namespace

int CheckProgress() {
    // Goes from the enum to the table, so a type that was added in code but has no row is found.
    ForEachEnumMember<E_AbilityType>([](std::string_view name, E_AbilityType type) {
        if (type != E_AbilityType::None)
            Report(std::string(name)).RequireRow<AbilityListElementInfo>(static_cast<int>(type));
    });
    // CheckMonsters already counts these rows, so the number is left out of the sum.
    CheckEach(CheckMonsterExp);
    return CheckEach(CheckAbility) + CheckEach(CheckAbilityLevel) + CheckEach(CheckLevel) + CheckEach(CheckStage);
}

} // namespace Check
