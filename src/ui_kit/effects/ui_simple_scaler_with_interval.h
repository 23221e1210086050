#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Halvora::UI {

// Pulses its object's scale by the curve's own values, and rests for a random while between pulses. It never rests
// unless both bounds of the pause are above 0.
class UISimpleScalerWithInterval final : public Component {
    DECLARE_COMPONENT(UISimpleScalerWithInterval, Component)

public:
    enum class EState { Scaling, Interval };

    void Start() override;
    void Update() override;
    void Validate() const override;

private:
    void Pulse();
    void Rest();

    AnimationCurve _scaleCurve = AnimationCurve::Constant(1);
    float _scalingDuration = 1;
    float _intervalMin = 0;
    float _intervalMax = 0;

    float _curScale = 1;
    float _scaleTimer = 0;
    float _interval = 0;
    float _intervalTimer = 0;
    Vec3 _orgScale = VEC_ONE;
    EState _state = EState::Scaling;
};

} // namespace Halvora::UI
