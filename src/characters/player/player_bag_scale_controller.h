#pragma once

#include "engine/core/curve.h"
#include "foundation/behaviour_base.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

// Grows the bag on the hero's back as the cargo fills, with a bounce at every change.
class PlayerBagScaleController : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(PlayerBagScaleController, Halvora::Util::BehaviourBase)

public:
    static constexpr float BOING_MULT_VALUE = 0.5F;
    static constexpr float BOING_DURATION = 0.2F;

    void RefreshBagScale_WithBoingAction();
    void Validate() const override;

private:
    Routine Co_Boing(float targetScale);

    Ref<Transform> _bagTrans;
    AnimationCurve _boingCurve;
    RoutineHandle _boing;
};

} // namespace Tavrel::ArcadeWorld::ForCharacter
