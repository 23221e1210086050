/*
 * Sets up a unit's companion parts and hands one attack radius to both the circle and the sphere.
 * Init has to run before the shadow can follow the unit, and a part that is not linked is skipped.
 */
#include "characters/character_basic_compos.h"

#include "battle/skills/unit_skill_container.h"
#include "characters/character_base.h"
#include "engine/scene/define_component.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

DEFINE_COMPONENT(CharacterBasicCompos, _shadowManager, _atkRangeViewer, _atkRangeNotifier, _skillContainer)

void CharacterBasicCompos::Init(CharacterBase& hostUnit) {
    if (_shadowManager)
        _shadowManager->Init(hostUnit.TF_Center());
    if (_atkRangeViewer)
        _atkRangeViewer->HideRange_Immediately();
    if (_atkRangeNotifier) {
        _atkRangeNotifier->SetObjectActive(true);
        _atkRangeNotifier->Init(hostUnit);
    }
    if (_skillContainer)
        _skillContainer->Init();
}

void CharacterBasicCompos::SetAtkRange(float radius) {
    if (_atkRangeViewer)
        _atkRangeViewer->SetRange(radius);
    if (_atkRangeNotifier)
        _atkRangeNotifier->SetRange(radius);
}

void CharacterBasicCompos::Validate() const {
    // The range circle and the skill container may be absent.
    if (!_shadowManager || !_atkRangeNotifier)
        ReportProblem("needs a shadow and a range sphere");
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
