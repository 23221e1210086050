#pragma once

#include "characters/atk_range_notifier.h"
#include "characters/atk_range_viewer.h"
#include "characters/character_shadow_manager.h"
#include "characters/unit_fwd.h"

namespace Tavrel::BattleSkill {
class UnitSkillContainer;
}

namespace Tavrel::ArcadeWorld::ForCharacter {

// The companion parts that every unit has: its shadow, its range circle and sphere, and its skills.
class CharacterBasicCompos : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(CharacterBasicCompos, Halvora::Util::BehaviourBase)

public:
    void Init(CharacterBase& hostUnit);
    // Sizes both the circle and the sphere.
    void SetAtkRange(float radius);

    CharacterShadowManager* ShadowManager() const { return _shadowManager; }
    ForCharacter::AtkRangeViewer* AtkRangeViewer() const { return _atkRangeViewer; }
    ForCharacter::AtkRangeNotifier* AtkRangeNotifier() const { return _atkRangeNotifier; }
    BattleSkill::UnitSkillContainer* SkillContainer() const { return _skillContainer; }

    void Validate() const override;

private:
    Ref<CharacterShadowManager> _shadowManager;
    Ref<ForCharacter::AtkRangeViewer> _atkRangeViewer;
    Ref<ForCharacter::AtkRangeNotifier> _atkRangeNotifier;
    Ref<BattleSkill::UnitSkillContainer> _skillContainer;
};

} // namespace Tavrel::ArcadeWorld::ForCharacter
