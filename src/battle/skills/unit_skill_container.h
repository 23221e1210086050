#pragma once

#include "battle/skills/battle_skill_base.h"
#include "foundation/behaviour_base.h"

#include <vector>

namespace Tavrel::BattleSkill {

// A unit's skills, the preferred one first.
class UnitSkillContainer final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(UnitSkillContainer, Halvora::Util::BehaviourBase)

public:
    void Init();
    // The first skill that is ready; null and false while all cool down.
    bool TryGetCoolTimeOverSkill(BattleSkillBase*& skillObject) const;

    void Validate() const override;

private:
    std::vector<Ref<BattleSkillBase>> _skillList;
};

} // namespace Tavrel::BattleSkill

namespace Tavrel {
using BattleSkill::UnitSkillContainer;
} // namespace Tavrel
