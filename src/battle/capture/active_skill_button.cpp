/*
 * Turns a press, drag and release into one aim run by the shared SkillAimingJoypad. The press
 * starts the aim from the hero's position and heading, the joypad's updates move the knob, and the
 * release finishes it. The button listens to the joypad only while it is enabled.
 */
#include "battle/capture/active_skill_button.h"

#include "battle/battle_manager.h"
#include "battle/capture/skill_aiming_joypad.h"
#include "characters/player/player.h"
#include "engine/scene/define_component.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Tavrel::ForSkill {
namespace {

const Player* LivingHero() {
    const Player* hero = BattleManager::Player();
    return hero && hero->IsAlive() ? hero : nullptr;
}

} // namespace

DEFINE_COMPONENT(ActiveSkillButton_Base, GO_Frame, GO_TriggerArea_Activate, IMG_Icon, RTF_Pad)
DEFINE_COMPONENT(ActiveSkillButton, OnPointerDown, OnPointerUp)

void ActiveSkillButton::Validate() const {
    ReportMissingParts({"GO_Frame", "GO_TriggerArea_Activate", "RTF_Pad"});
}

void ActiveSkillButton::OnEnable() {
    SetVisible_Pad(false);
    UpdatePadPosition(0, 0);
    SkillAimingJoypad::AddListener(this);
}

void ActiveSkillButton::OnDisable() {
    SkillAimingJoypad::RemoveListener(this);
}

void ActiveSkillButton::OnPointerDown() {
    const Player* hero = LivingHero();
    if (!hero)
        return;
    _isAiming = true;
    SetVisible_Pad(true);
    UpdatePadPosition(0, 0);
    SkillAimingJoypad::BeginSkillAiming(hero->Position(), GetTransform().Position(), hero->LookVector());
    OnInputDown.Raise();
}

void ActiveSkillButton::OnPointerUp() {
    // A release whose press was refused does nothing, and a second release finds the flag already
    // cleared.
    if (!std::exchange(_isAiming, false))
        return;
    SetVisible_Pad(false);
    // The aim is finished before OnInputUp is raised, so its handlers run after the joypad has
    // been told to finish.
    SkillAimingJoypad::FinishSkillAiming();
    if (LivingHero())
        OnInputUp.Raise();
}

void ActiveSkillButton::UpdateSkillAiming(const SkillAimingStatus& movedAimingPosition) {
    UpdatePadPosition(movedAimingPosition.Radian, movedAimingPosition.Factor);
}

void ActiveSkillButton::UpdatePadPosition(float radian, float factor) {
    constexpr float KNOB_TRAVEL = 100;
    // The angle runs clockwise from straight up: a radian of 0 points up, and a quarter turn at
    // factor 0.5 puts the knob at (50, 0).
    if (RectTransform* knob = Linked(RTF_Pad, "RTF_Pad"))
        knob->SetAnchoredPosition(Vec2(std::sin(radian), std::cos(radian)) * KNOB_TRAVEL * factor);
}

} // namespace Tavrel::ForSkill
