/*
 * Moves the target to a marker's pose, at once or over time. A Channel bundles a getter, a setter,
 * a log name and a routine handle, so Jump and Glide are written once and the public methods only
 * choose the channel. Both ask FindEnd for the marker first; Glide then looks up the curve and
 * hands copies of everything to Co_Change, which writes the target frame by frame.
 */
#include "foundation/simple_tf/simple_transformer.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/define_component.h"

namespace Halvora::Util::SimpleTF {

DEFINE_COMPONENT(SimpleTransformer, _target, _infos, _curves)

const SimpleTransformer::Channel<Vec3> SimpleTransformer::POSITION{"ChangePosition", &Transform::Position,
                                                                   &Transform::SetPosition, &Self::_coChangePosition};
// Uses the same handle as POSITION, so a stop through either channel ends whichever of the two is
// running.
const SimpleTransformer::Channel<Vec3> SimpleTransformer::LOCAL_POSITION{
    "ChangeLocalPosition", &Transform::LocalPosition, &Transform::SetLocalPosition, &Self::_coChangePosition};
const SimpleTransformer::Channel<Quat> SimpleTransformer::ROTATION{"ChangeRotation", &Transform::Rotation,
                                                                   &Transform::SetRotation, &Self::_coChangeRotataion};
const SimpleTransformer::Channel<Quat> SimpleTransformer::LOCAL_ROTATION{
    "ChangeLocalRotation", &Transform::LocalRotation, &Transform::SetLocalRotation, &Self::_coChangeRotataion};
const SimpleTransformer::Channel<Vec3> SimpleTransformer::LOCAL_SCALE{"ChangeLocalScale", &Transform::LocalScale,
                                                                      &Transform::SetLocalScale, &Self::_coChangeScale};

void SimpleTransformer::ChangePositionImmediate(std::string_view key) {
    Jump(POSITION, key);
}

void SimpleTransformer::ChangeLocalPositionImmediate(std::string_view key) {
    Jump(LOCAL_POSITION, key);
}

void SimpleTransformer::ChangeRotationImmediate(std::string_view key) {
    Jump(ROTATION, key);
}

void SimpleTransformer::ChangeLocalRotationImmediate(std::string_view key) {
    Jump(LOCAL_ROTATION, key);
}

void SimpleTransformer::ChangeLocalScaleImmediate(std::string_view key) {
    Jump(LOCAL_SCALE, key);
}

void SimpleTransformer::ChangePosition(std::string_view infoKey, std::string_view curveKey, float delay,
                                       float duration) {
    Glide(POSITION, infoKey, curveKey, delay, duration);
}

void SimpleTransformer::ChangeLocalPosition(std::string_view infoKey, std::string_view curveKey, float delay,
                                            float duration) {
    Glide(LOCAL_POSITION, infoKey, curveKey, delay, duration);
}

void SimpleTransformer::ChangeRotation(std::string_view infoKey, std::string_view curveKey, float delay,
                                       float duration) {
    Glide(ROTATION, infoKey, curveKey, delay, duration);
}

void SimpleTransformer::ChangeLocalRotation(std::string_view infoKey, std::string_view curveKey, float delay,
                                            float duration) {
    Glide(LOCAL_ROTATION, infoKey, curveKey, delay, duration);
}

void SimpleTransformer::ChangeLocalScale(std::string_view infoKey, std::string_view curveKey, float delay,
                                         float duration) {
    Glide(LOCAL_SCALE, infoKey, curveKey, delay, duration);
}

// Empty slots in the list are skipped, and of markers with the same key the first one wins.
const SimpleTransformInfo* SimpleTransformer::GetInfo(std::string_view key) const {
    const auto found = std::ranges::find_if(_infos, [key](const auto& info) { return info && info->Key == key; });
    return found == _infos.end() ? nullptr : found->Get();
}

// The result points into _curves, so it is good only while that vector stays unchanged. Glide
// copies the curve before its routine starts.
const CurveInfo* SimpleTransformer::GetCurve(std::string_view key) const {
    const auto found = std::ranges::find(_curves, key, &CurveInfo::Key);
    return found == _curves.end() ? nullptr : &*found;
}

const Transform* SimpleTransformer::FindEnd(std::string_view operation, std::string_view key) const {
    const SimpleTransformInfo* info = GetInfo(key);
    // The target is checked first, so when both are missing only the target is reported.
    if (!_target)
        Log::Error("[SimpleTF.SimpleTransformer.{}] 타겟이 지정되지 않았습니다.", operation);
    else if (!info)
        Log::Error("[SimpleTF.SimpleTransformer.{}] 해당 키의 정보를 찾을 수 없습니다. key: {}", operation, key);
    return _target && info ? &info->GetTransform() : nullptr;
}

// The template bodies can stay here because Jump, Glide and Co_Change are private and called from
// this file alone.
template <class T>
void SimpleTransformer::Jump(const Channel<T>& channel, std::string_view key) {
    // The channel carries the name of the timed operation, so "ChangePosition" is logged here as
    // "ChangePositionImmediate".
    const Transform* end = FindEnd(std::string(channel.name) + "Immediate", key);
    if (!end)
        return;
    (this->*channel.running).Stop();
    // Getter and setter come from one channel, so a local value is written as local and a world
    // value as world.
    std::invoke(channel.set, *_target, std::invoke(channel.get, end));
}

template <class T>
void SimpleTransformer::Glide(const Channel<T>& channel, std::string_view infoKey, std::string_view curveKey,
                              float delay, float duration) {
    const Transform* end = FindEnd(channel.name, infoKey);
    if (!end)
        return;
    const CurveInfo* curve = GetCurve(curveKey);
    if (!curve)
        return Log::Error("[SimpleTF.SimpleTransformer.{}] 해당 키의 커브를 찾을 수 없습니다. key: {}", channel.name,
                          curveKey);
    RoutineHandle& running = this->*channel.running;
    // Without the stop, the old routine would go on writing the same channel against the new one.
    running.Stop();
    running = StartRoutine(Co_Change(std::invoke(channel.get, *_target), std::invoke(channel.get, end), curve->Curve,
                                     delay, duration, channel));
}

// The parameters are taken by value because the routine outlives the call to Glide, and with it
// the references that Glide was given.
template <class T>
Routine SimpleTransformer::Co_Change(T begin, T end, AnimationCurve curve, float delay, float duration,
                                     Channel<T> channel) {
    // The begin value was read before this wait, so a target moved during the delay goes back to
    // it on the first step.
    co_await WaitForSeconds(delay);
    // With duration 0.5 and frames of 0.2 s, the curve is read at 0, 0.4 and 0.8, and then the
    // timer of 0.6 ends the loop. A duration of zero or less skips the loop, so there is no
    // division by zero. The target is tested again after each wait, as it may be gone by then.
    for (float timer = 0; timer < duration && _target; timer += Time::DeltaTime()) {
        std::invoke(channel.set, *_target, Lerp(begin, end, curve.Evaluate(timer / duration)));
        co_await NextFrame();
    }
    // The last step of the loop stays short of the full time, so the end value is written exactly
    // here, whatever the curve gives at 1.
    if (_target)
        std::invoke(channel.set, *_target, end);
}

} // namespace Halvora::Util::SimpleTF
