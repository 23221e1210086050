/*
 * Checks the monster and ally tables row by row, together with the sprites and unit templates
 * whose paths are made from their keys. The two tables mirror each other by id, and each side
 * looks up the other, so a row that lacks its partner is found from either direction. Both kinds
 * of unit share the check of their skills.
 */
#include "battle/skills/battle_skill_base.h"
#include "check/content_checks.h"
#include "check/inspection.h"
#include "check/report.h"
#include "statics/records/ally_battle_skill_data.h"
#include "statics/records/ally_data.h"
#include "statics/records/enemy_data.h"
#include "statics/records/upgrade_data.h"

namespace Check {
namespace {

using Tavrel::BattleSkill::BattleSkillBase;

void CheckSkills(const Component& unit, const Report& report) {
    int count = 0;
    for (Component* container : ComponentsIn(unit.GetGameObject(), "UnitSkillContainer")) {
        // A skill counts only if the reference is set and its row exists. The null test comes
        // first because the id is read from the skill itself. A unit whose skills all lack rows is
        // therefore also reported as having none.
        for (const BattleSkillBase* skill : FieldOf<std::vector<Ref<BattleSkillBase>>>(*container, "_skillList"))
            count += skill && report.RequireRow<AllyBattleSkillData>(skill->STATIC_DATA_ID());
    }
    report.Require(count > 0, "has no skill");
}

void CheckDrops(const EnemyData& enemy, const Report& report) {
    report.RequireResource(enemy.DropItemType);
    report.Require(enemy.DropItemAmount > 0 && enemy.DropItemPieceCount > 0, "drops nothing");
    // The second drop is optional: Unknown means that there is none, and it would not pass as a
    // resource.
    if (enemy.DropItemType2_Enum != Tavrel::E_StackableItemType::Unknown)
        report.RequireResource(enemy.DropItemType2);
}

void CheckEnemy(const EnemyData& enemy, const Report& report) {
    report.Require(enemy.PoolCapacity > 0, "has no pool capacity");
    report.Require(enemy.MaxHp > 0 && enemy.AttackSpeed > 0, "needs hit points and an attack speed");
    report.RequireSprite("ArcadeWorld/EnemyFace/Face_" + enemy.key);
    CheckDrops(enemy, report);

    // A monster and the ally it becomes share one id, and their keys differ by a prefix: a monster
    // with the key Boar needs an ally with the key P_Boar.
    report.Require(enemy.CatchAllyId == enemy.id, "CatchAllyId is not its own id");
    if (const auto* ally = report.RequireRow<AllyData>(enemy.id))
        report.Require(ally->key == "P_" + enemy.key, "the ally of its id is {}", ally->key);

    // The ring set and the skills are read from the template's component, so they are looked at
    // only when that was found.
    if (const Component* unit = report.RequireTemplate("ArcadeWorld/Enemy/" + enemy.key, "Enemy")) {
        report.Require(IsSet(*unit, "_silverRingSet"), "has no ring set");
        CheckSkills(*unit, report);
    }
}

void CheckAlly(const AllyData& ally, const Report& report) {
    // CheckEnemy walks the monsters only, so an ally whose id belongs to no monster would go
    // unnoticed without this.
    report.RequireRow<EnemyData>(ally.id);
    report.RequireSprite("ArcadeWorld/EnemyFace/" + ally.IconSprite);
    report.Require(ally.AttackSpeed > 0 && ally.Rarity > 0, "needs an attack speed and a rarity");
    // Many upgrade rows may share a group, so this searches for one match instead of looking up an
    // id.
    report.Require(AnyRow<UpgradeData>([&](const auto& row) { return row.Group == ally.UpgradeGroup; }),
                   "there is no upgrade group {}", ally.UpgradeGroup);
    if (const Component* unit = report.RequireTemplate("ArcadeWorld/Ally/" + ally.key, "Ally"))
        CheckSkills(*unit, report);
}

} // namespace

int CheckMonsters() {
    return CheckEach(CheckEnemy) + CheckEach(CheckAlly);
}

} // namespace Check
