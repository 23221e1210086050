/*
 * Holds a unit's skills and picks one to use; the order of the list decides between several that
 * are ready.
 */
#include "battle/skills/unit_skill_container.h"

#include "engine/scene/define_component.h"

namespace Tavrel::BattleSkill {

DEFINE_COMPONENT(UnitSkillContainer, _skillList)

void UnitSkillContainer::Init() {
    for (BattleSkillBase* skill : _skillList)
        if (skill)
            skill->Init();
}

bool UnitSkillContainer::TryGetCoolTimeOverSkill(BattleSkillBase*& skillObject) const {
    // With 2, 0 and 0 seconds left, the second skill is chosen. Empty entries are skipped here and
    // in Init, and reported by Validate.
    const auto ready = std::ranges::find_if(
        _skillList, [](const BattleSkillBase* skill) { return skill && skill->RemainTime() == 0; });
    skillObject = ready != _skillList.end() ? ready->Get() : nullptr;
    return skillObject != nullptr;
}

void UnitSkillContainer::Validate() const {
    if (std::ranges::any_of(_skillList, [](const BattleSkillBase* skill) { return !skill; }))
        ReportProblem("_skillList has an entry without a skill");
}

} // namespace Tavrel::BattleSkill
