#pragma once

#include "battle/capture/skill_aim_able.h"
#include "engine/core/event.h"
#include "ui_kit/ui_base.h"

namespace Tavrel::ForSkill {

class ActiveSkillButton_Base : public UIBase {
    DECLARE_COMPONENT(ActiveSkillButton_Base, UIBase)

public:
    Ref<GameObject> GO_Frame, GO_TriggerArea_Activate;
    Ref<Image> IMG_Icon;
    Ref<RectTransform> RTF_Pad;
};

// A button that is pressed to aim, dragged to turn the aim and released to throw. A fallen hero cannot press it, and
// for one who falls while aiming the release ends the aim but raises no OnInputUp.
class ActiveSkillButton final : public ActiveSkillButton_Base, public ISkillAimAble {
    DECLARE_COMPONENT(ActiveSkillButton, ActiveSkillButton_Base)

public:
    Event<> OnInputDown;
    Event<> OnInputUp;

    bool Interactable() const { return GO_TriggerArea_Activate && GO_TriggerArea_Activate->IsActiveSelf(); }
    void SetInteractable(bool interactable) {
        if (GameObject* area = Linked(GO_TriggerArea_Activate, "GO_TriggerArea_Activate"))
            area->SetActive(interactable);
    }
    void SetVisible_Pad(bool visible) {
        if (GameObject* frame = Linked(GO_Frame, "GO_Frame"))
            frame->SetActive(visible);
    }
    void UpdatePadPosition(float radian, float factor);

    void OnPointerDown();
    void OnPointerUp();

    void BeginSkillAiming(const SkillAimingStatus& /*initAimingPosition*/) override {}
    void UpdateSkillAiming(const SkillAimingStatus& movedAimingPosition) override;
    void FinishSkillAiming(const SkillAimingStatus& /*finalAimingPosition*/) override { SetInteractable(true); }
    void CancelSkillAiming() override { SetInteractable(true); }

    void OnEnable() override;
    void OnDisable() override;
    void Validate() const override;

private:
    bool _isAiming = false;
};

} // namespace Tavrel::ForSkill

namespace Tavrel {
using ForSkill::ActiveSkillButton;
} // namespace Tavrel
