/*
 * Carries out an attack in two steps. DoSkill remembers the host, turns it and starts the
 * animation; the timing event later calls Fire, which creates the bullet from that host. The
 * recipe given at construction supplies the names and the origin.
 */
#include "battle/skills/attack_skill.h"

#include "characters/character_base.h"
#include "engine/scene/define_component.h"

namespace Tavrel::BattleSkill {

namespace {

constexpr float ATTACK_FADE_SECONDS = 0.25F;

} // namespace

DEFINE_COMPONENT(AttackSkill)

int AttackSkill::SKILL_ANIM_HASH() const {
    return CharacterBase::ANIM_HASH_ATTACK;
}

void AttackSkill::DoSkill(CharacterBase& hostUnit, IBattleTarget& targetUnit) {
    _hostUnit = &hostUnit;
    hostUnit.SetLookVector(targetUnit.GetTransform().Position() - hostUnit.Position());
    hostUnit.PlayAnim_CrossFade_FixedTime(SKILL_ANIM_HASH(), CharacterBase::ANIM_LAYER_STATE, ATTACK_FADE_SECONDS);
    hostUnit.CreateEffect(_recipe.windUpEffect);
}

void AttackSkill::SendSkillTimingEvent(int /*timingIndex*/) {
    Fire();
}

void AttackSkill::Fire(Vec3 lookVector) const {
    // A timing event may come before any DoSkill has set a host.
    if (!_hostUnit)
        return;
    // With RowAnchor a zero start is passed in place of a strike point.
    const Vec3 start = _recipe.origin == Origin::StrikePoint ? _hostUnit->StrikePoint() : VEC_ZERO;
    _hostUnit->CreateBullet(_recipe.bullet, start, lookVector);
}

} // namespace Tavrel::BattleSkill
