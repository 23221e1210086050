/*
 * Shows the current aim in the world by listening to SkillAimingJoypad. Beginning an aim places
 * and shows the line and the dark ground, updates turn the line alone, and finishing or cancelling
 * hides both.
 */
#include "battle/capture/battle_field_skill_aiming_view.h"

#include "battle/capture/skill_aiming_joypad.h"
#include "engine/scene/define_component.h"

namespace Tavrel::ForSkill {

DEFINE_COMPONENT(BattleFieldSkillAimingView, _skillPreviewUI_Straight, _blackGroundUI)

void BattleFieldSkillAimingView::Validate() const {
    if (!_skillPreviewUI_Straight || !_blackGroundUI)
        ReportProblem("needs the aim line and the dark ground");
}

void BattleFieldSkillAimingView::Start() {
    // A view with a part missing reports it and never registers, so the joypad does not call it.
    if (!_skillPreviewUI_Straight || !_blackGroundUI)
        return Validate();
    SetShown(false);
    SkillAimingJoypad::AddListener(this);
}

void BattleFieldSkillAimingView::SetLookVector(Vec3 lookVector) {
    if (!IsWhole())
        return;
    _skillPreviewUI_Straight->GetTransform().SetForward(lookVector);
}

void BattleFieldSkillAimingView::BeginSkillAiming(const SkillAimingStatus& initAimingPosition) {
    if (!IsWhole())
        return;
    SetShown(true);
    _skillPreviewUI_Straight->GetTransform().SetPosition(initAimingPosition.WorldPosition);
    _blackGroundUI->GetTransform().SetPosition(initAimingPosition.WorldPosition);
    // Turns the line at once, so that it does not keep the direction of the previous aim. A radian
    // of 0 points along +z and a quarter turn along +x.
    SetLookVectorRadian(initAimingPosition.Radian);
}

void BattleFieldSkillAimingView::UpdateSkillAiming(const SkillAimingStatus& movedAimingPosition) {
    SetLookVectorRadian(movedAimingPosition.Radian);
}

void BattleFieldSkillAimingView::SetShown(bool shown) {
    if (!IsWhole())
        return;
    _skillPreviewUI_Straight->SetActive(shown);
    _blackGroundUI->SetActive(shown);
}

} // namespace Tavrel::ForSkill
