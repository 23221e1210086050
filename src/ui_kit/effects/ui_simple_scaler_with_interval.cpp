/*
 * Update runs one of two states: Pulse scales the object along the curve, Rest waits out the
 * pause, and each hands over to the other through _state. Start draws the first pause and Rest
 * draws the later ones.
 */
#include "ui_kit/effects/ui_simple_scaler_with_interval.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/define_component.h"

namespace Halvora::UI {

namespace {

// Only for show, so it leaves the stream of play alone.
constinit RandomStream pauses;

} // namespace

DEFINE_COMPONENT(UISimpleScalerWithInterval, _scaleCurve, _scalingDuration, _intervalMin, _intervalMax)

void UISimpleScalerWithInterval::Start() {
    // With 0 here Pulse never changes the state, so Rest, the only other place that draws a pause,
    // is never reached.
    _interval = _intervalMin > 0 && _intervalMax > 0 ? pauses.Range(_intervalMin, _intervalMax) : 0;
    _orgScale = GetTransform().LocalScale();
}

void UISimpleScalerWithInterval::Update() {
    if (_state == EState::Scaling)
        Pulse();
    else
        Rest();
}

void UISimpleScalerWithInterval::Validate() const {
    if (_scalingDuration <= 0)
        ReportProblem("its duration must be above 0");
}

void UISimpleScalerWithInterval::Pulse() {
    _curScale = _scaleCurve.Evaluate(InverseLerp(0, _scalingDuration, _scaleTimer));
    GetTransform().SetLocalScale(_orgScale * _curScale);
    _scaleTimer += Time::DeltaTime();
    if (_scaleTimer < _scalingDuration)
        return;
    // The overshoot carries over: with a duration of 1, a timer at 1.02 begins the next pulse at
    // 0.02.
    _scaleTimer -= _scalingDuration;
    if (_interval > 0)
        _state = EState::Interval;
}

void UISimpleScalerWithInterval::Rest() {
    _intervalTimer += Time::DeltaTime();
    if (_intervalTimer < _interval)
        return;
    _intervalTimer = 0;
    _interval = pauses.Range(_intervalMin, _intervalMax);
    _state = EState::Scaling;
}

} // namespace Halvora::UI
