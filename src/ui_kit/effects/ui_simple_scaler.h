#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Halvora::UI {

// Pulses its object's scale without a pause: the curve's 0 is the least scale and its 1 the greatest.
class UISimpleScaler final : public Component {
    DECLARE_COMPONENT(UISimpleScaler, Component)

public:
    float MinScale() const { return _minScale; }
    float MaxScale() const { return _maxScale; }
    // The distance between the two is measured once, when the object starts.
    void SetMinScale(float scale) { _minScale = scale; }
    void SetMaxScale(float scale) { _maxScale = scale; }

    void Start() override;
    void Update() override;
    void Validate() const override;

private:
    AnimationCurve _scaleCurve{{{0, 0}, {0.5F, 1}, {1, 0}}};
    float _minScale = 1;
    float _maxScale = 1;
    float _scalingDuration = 1;

    float _curScale = 1;
    float _scaleDist = 0;
    float _timer = 0;
    Vec3 _orgScale = VEC_ONE;
};

} // namespace Halvora::UI
