#pragma once

#include "battle/skills/battle_skill_base.h"

#include <string_view>

namespace Tavrel::BattleSkill {

// The shape of all monster skills: the host turns to its target and plays its attack, showing a wind-up effect if the
// skill has one, and the animation's timing event fires a bullet. The clip's last event ends the attack.
class AttackSkill : public BattleSkillBase {
    DECLARE_COMPONENT(AttackSkill, BattleSkillBase)

public:
    int STATIC_DATA_ID() const final { return _recipe.id; }
    int SKILL_ANIM_HASH() const final;
    void SendSkillTimingEvent(int timingIndex) override;

protected:
    enum class Origin { RowAnchor, StrikePoint };

    struct Recipe {
        int id;
        std::string_view bullet;
        Origin origin;
        std::string_view windUpEffect;
    };

    explicit AttackSkill(const Recipe& recipe) : _recipe(recipe) {}

    void DoSkill(CharacterBase& hostUnit, IBattleTarget& targetUnit) final;
    void Fire(Vec3 lookVector = VEC_ZERO) const;

    Ref<CharacterBase> _hostUnit; // whoever started it last

private:
    Recipe _recipe;
};

} // namespace Tavrel::BattleSkill
