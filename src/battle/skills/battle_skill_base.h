#pragma once

#include "characters/battle_target.h"
#include "characters/unit_fwd.h"
#include "common/time/game_timer.h"
#include "engine/scene/component.h"

namespace Halvora::Statics {
struct AllyBattleSkillData;
}

namespace Tavrel::BattleSkill {

// A skill of a monster, wild or caught. A row of the skill table gives its cool-down and its range. A new skill is
// ready at once.
class BattleSkillBase : public Component {
    DECLARE_COMPONENT(BattleSkillBase, Component)

public:
    static constexpr float GLOBAL_COOL_TIME = 1;

    virtual int STATIC_DATA_ID() const = 0;
    virtual int SKILL_ANIM_HASH() const = 0;

    // Once; without its row it logs, and a later call tries again.
    virtual void Init();
    // False while it cools down.
    bool TryDoSkill(CharacterBase* hostUnit, IBattleTarget* target);
    // The moment in the attack animation at which the blow lands.
    virtual void SendSkillTimingEvent(int /*timingIndex*/) {}

    void BeforeSkillTask(CharacterBase* /*hostUnit*/) { _skillCoolTimer.ReStartTimer(); }
    // Makes it wait at least GLOBAL_COOL_TIME.
    void ApplyGlobalCoolTime();
    void ResetCoolTime_Force() { _skillCoolTimer.Stop(); }

    float RemainTime() const { return _skillCoolTimer.RemainTime(); }
    float ElapsedRate() const { return _skillCoolTimer.ElapsedRate(); }
    bool TimeOver() const { return _skillCoolTimer.TimeOver(); }
    // The gap between the two bodies at which it can start; 0 without a row.
    float SkillRange() const;

    void Update() override;

protected:
    virtual void DoSkill(CharacterBase& hostUnit, IBattleTarget& targetUnit) = 0;

private:
    const Halvora::Statics::AllyBattleSkillData* _data = nullptr;
    GameTimer _skillCoolTimer;
    bool _isInitialized = false;
};

} // namespace Tavrel::BattleSkill

namespace Tavrel {
using BattleSkill::BattleSkillBase;
} // namespace Tavrel
