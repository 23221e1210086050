#pragma once

#include "battle/skills/attack_skill.h"

// The skills that fire one bullet.
namespace Tavrel::BattleSkill {

// A bite, a butt or a swipe just ahead.
class SK_Enemy_Common_BasicAttack final : public AttackSkill {
    DECLARE_COMPONENT(SK_Enemy_Common_BasicAttack, AttackSkill)

public:
    SK_Enemy_Common_BasicAttack();
};

// A spat glob.
class SK_Goopy_BasicAttack final : public AttackSkill {
    DECLARE_COMPONENT(SK_Goopy_BasicAttack, AttackSkill)

public:
    SK_Goopy_BasicAttack();
};

// A lobbed ball of ice.
class SK_IceBall final : public AttackSkill {
    DECLARE_COMPONENT(SK_IceBall, AttackSkill)

public:
    SK_IceBall();
};

// A ball of fire.
class SK_FireBall final : public AttackSkill {
    DECLARE_COMPONENT(SK_FireBall, AttackSkill)

public:
    SK_FireBall();
};

// A piercing arrow of light.
class SK_SpiritArrow final : public AttackSkill {
    DECLARE_COMPONENT(SK_SpiritArrow, AttackSkill)

public:
    SK_SpiritArrow();
};

// A fast shard of ice.
class SK_IceBall_fox final : public AttackSkill {
    DECLARE_COMPONENT(SK_IceBall_fox, AttackSkill)

public:
    SK_IceBall_fox();
};

} // namespace Tavrel::BattleSkill
