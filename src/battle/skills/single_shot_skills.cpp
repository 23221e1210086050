/*
 * Defines the single-bullet skills purely as data: each constructor passes AttackSkill a row id, a
 * bullet, an origin and a wind-up effect. The id is what BattleSkillBase::Init looks up, so it
 * must have a row in the skill table.
 */
#include "battle/skills/single_shot_skills.h"

#include "engine/scene/define_component.h"
#include "statics/records/bullet_data.h"

namespace Tavrel::BattleSkill {

using Halvora::Statics::BulletData;

DEFINE_COMPONENT(SK_Enemy_Common_BasicAttack)

SK_Enemy_Common_BasicAttack::SK_Enemy_Common_BasicAttack()
    : AttackSkill({1000, BulletData::BasicMelee_HitBox, Origin::StrikePoint, ""}) {}

// Starts from the host's strike point, as the common attack does; the skills below use RowAnchor.
DEFINE_COMPONENT(SK_Goopy_BasicAttack)

SK_Goopy_BasicAttack::SK_Goopy_BasicAttack()
    : AttackSkill({1001, BulletData::Basic_Bullet, Origin::StrikePoint, "FX_WindUp_Goo"}) {}

DEFINE_COMPONENT(SK_IceBall)

SK_IceBall::SK_IceBall() : AttackSkill({1002, BulletData::IceBall_Penguin, Origin::RowAnchor, "FX_WindUp_Ice"}) {}

DEFINE_COMPONENT(SK_FireBall)

SK_FireBall::SK_FireBall() : AttackSkill({1003, BulletData::FireBall_Fox, Origin::RowAnchor, "FX_WindUp_Fire"}) {}

DEFINE_COMPONENT(SK_SpiritArrow)

SK_SpiritArrow::SK_SpiritArrow()
    : AttackSkill({1004, BulletData::SpiritArrow_Deer, Origin::RowAnchor, "FX_WindUp_Spirit"}) {}

// Shares its wind-up with SK_IceBall but has its own row and bullet. Id 1005 belongs to
// SK_Bluemon_Breath.
DEFINE_COMPONENT(SK_IceBall_fox)

SK_IceBall_fox::SK_IceBall_fox() : AttackSkill({1006, BulletData::IceBall_Fox, Origin::RowAnchor, "FX_WindUp_Ice"}) {}

} // namespace Tavrel::BattleSkill
