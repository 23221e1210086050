#pragma once

#include "battle/capture/skill_aim_able.h"
#include "engine/scene/component.h"

namespace Tavrel::ForSkill {

// What aiming looks like on the ground: a darkened patch round the hero, and a line the way the ball will fly.
class BattleFieldSkillAimingView final : public Component, public ISkillAimAble {
    DECLARE_COMPONENT(BattleFieldSkillAimingView, Component)

public:
    void SetLookVector(Vec3 lookVector);
    void SetLookVectorRadian(float radian) { SetLookVector({std::sin(radian), 0, std::cos(radian)}); }

    void BeginSkillAiming(const SkillAimingStatus& initAimingPosition) override;
    void UpdateSkillAiming(const SkillAimingStatus& movedAimingPosition) override;
    void FinishSkillAiming(const SkillAimingStatus& /*finalAimingPosition*/) override { SetShown(false); }
    void CancelSkillAiming() override { SetShown(false); }

    void Start() override;
    void Validate() const override;

private:
    void SetShown(bool shown);

    Ref<GameObject> _skillPreviewUI_Straight;
    Ref<GameObject> _blackGroundUI;
};

} // namespace Tavrel::ForSkill

namespace Tavrel {
using ForSkill::BattleFieldSkillAimingView;
} // namespace Tavrel
