/*
 * Start records the object's own scale, and each Update multiplies that by a factor read from the
 * curve, so the pulse is relative to the size the object had at the start.
 */
#include "ui_kit/effects/ui_simple_scaler.h"

#include "engine/core/time.h"
#include "engine/scene/define_component.h"

namespace Halvora::UI {

DEFINE_COMPONENT(UISimpleScaler, _scaleCurve, _minScale, _maxScale, _scalingDuration)

void UISimpleScaler::Start() {
    _curScale = _minScale;
    _scaleDist = _maxScale - _minScale;
    _orgScale = GetTransform().LocalScale();
}

void UISimpleScaler::Update() {
    // With scales of 1 and 1.5, a curve value of 0.5 gives 0.5 * 0.5 + 1 = 1.25.
    _curScale = _scaleCurve.Evaluate(InverseLerp(0, _scalingDuration, _timer)) * _scaleDist + _minScale;
    GetTransform().SetLocalScale(_orgScale * _curScale);
    _timer += Time::DeltaTime();
    if (_timer > _scalingDuration)
        _timer -= _scalingDuration;
}

void UISimpleScaler::Validate() const {
    if (_scalingDuration <= 0)
        ReportProblem("its duration must be above 0");
}

} // namespace Halvora::UI
