#pragma once

#include "battle/skills/attack_skill.h"

namespace Tavrel::BattleSkill {

// A stream of blue flame: five hit boxes in a row, all along the way the host faced when it began.
class SK_Bluemon_Breath final : public AttackSkill {
    DECLARE_COMPONENT(SK_Bluemon_Breath, AttackSkill)

public:
    static constexpr float skillDuration = 1.1F;
    static constexpr float fireInterval = 0.2F;
    static constexpr int SHOT_COUNT = 5;

    SK_Bluemon_Breath();

    // Replaces a breath that is still going.
    void SendSkillTimingEvent(int timingIndex) override;
    void OnSkillEndRelease();

private:
    Routine Co_LaserCannon(Vec3 lookVector);

    RoutineHandle _breath;
};

} // namespace Tavrel::BattleSkill
