#pragma once

#include "engine/core/math.h"
#include "foundation/namespaces.h"

namespace Tavrel::ForSkill {

// Where the aiming stick points.
struct SkillAimingStatus {
    Vec3 WorldPosition = VEC_ZERO; // the hero's; only when aiming begins
    Vec3 UIPosition = VEC_ZERO;    // the button's; only when aiming begins
    float Radian = 0;              // from +Z, clockwise seen from above
    float Factor = 0;              // the drag's strength, 0..1
};

// A listener of the aiming stick.
class ISkillAimAble {
public:
    virtual ~ISkillAimAble() = default;

    virtual void BeginSkillAiming(const SkillAimingStatus& initAimingPosition) = 0;
    virtual void UpdateSkillAiming(const SkillAimingStatus& movedAimingPosition) = 0;
    virtual void FinishSkillAiming(const SkillAimingStatus& finalAimingPosition) = 0;
    virtual void CancelSkillAiming() = 0;
};

} // namespace Tavrel::ForSkill

namespace Tavrel {
using ForSkill::ISkillAimAble;
using ForSkill::SkillAimingStatus;
} // namespace Tavrel
