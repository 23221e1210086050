/*
 * Moves any target it is given towards marked poses, along a curved path, or in a shake. Change
 * and the Bezier methods let FindProblem check the target and the keys; a problem goes to Refuse,
 * and otherwise a routine starts and its handle is returned. The done callback runs in both cases.
 * Markers and curves are found in maps that InitSet fills on first use. No method here stops an
 * earlier routine, so changes to the same target run side by side unless the caller stops one by
 * its handle.
 */
#include "foundation/simple_tf/simple_transformer2.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/define_component.h"
#include "foundation/vector_extensions.h"

namespace Halvora::Util::SimpleTF {

namespace {

using EOption = SimpleTransformer2::EOption;

// The roles of waypoints, placed at the front of the messages that FindProblem builds.
constexpr std::string_view BEGIN = "시작";
constexpr std::string_view MIDDLE = "중간";
constexpr std::string_view END = "끝";

// Position and rotation are in world space, but scale is local; PoseOf reads and Apply writes them
// in these same forms.
struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
};

// One shared bit is enough: Position | Scale matches Scale but not Rotation.
bool HasAny(EOption option, EOption channels) {
    return (static_cast<int>(option) & static_cast<int>(channels)) != 0;
}

Pose PoseOf(const Transform& transform) {
    return {transform.Position(), transform.Rotation(), transform.LocalScale()};
}

// Unclamped, so that a curve can overshoot: from 0 to 10, a t of 1.2 gives 12. A caller that wants
// to stay between the poses has to clamp t first.
Pose Blend(const Pose& from, const Pose& to, float t) {
    return {LerpUnclamped(from.position, to.position, t), LerpUnclamped(from.rotation, to.rotation, t),
            LerpUnclamped(from.scale, to.scale, t)};
}

// Channels that are not in option keep what the target has, so a change of one channel leaves the
// others free for something else.
void Apply(Transform& target, EOption option, const Pose& pose) {
    if (HasAny(option, EOption::Position))
        target.SetPosition(pose.position);
    if (HasAny(option, EOption::Rotation))
        target.SetRotation(pose.rotation);
    if (HasAny(option, EOption::Scale))
        target.SetLocalScale(pose.scale);
}

// The range is the full width around the center, so 4 on an axis shifts it by -2 to 2, and zero
// leaves it in place. Each axis is drawn on its own, which fills a box and not a sphere.
Vec3 Scatter(Vec3 center, Vec3 range) {
    for (const int axis : {0, 1, 2})
        center[axis] += Random::Range(-range[axis] / 2, range[axis] / 2);
    return center;
}

// The callback runs even though nothing started, so a caller that waits for it can go on. It runs
// inside the call, before the caller has the empty handle.
RoutineHandle Refuse(std::string_view operation, std::string_view problem, const SimpleTransformer2::Callback& done) {
    Log::Error("[SimpleTransformer2.{}] {}", operation, problem);
    if (done)
        done();
    return {};
}

} // namespace

// Only the two lists are named here; the lookup maps are built from them by InitSet.
DEFINE_COMPONENT(SimpleTransformer2, _infos, _curves)

void SimpleTransformer2::InitSet() {
    // The flag is set on the first call and later calls return at once, so entries added to _infos
    // or _curves afterwards are not found.
    if (std::exchange(_initedSet, true))
        return;
    // A later marker with the same key replaces an earlier one. The key is read only now, so a
    // marker renamed later is still found by its old key.
    for (const Ref<SimpleTransformInfo>& info : _infos)
        if (info)
            _infoSet[info->Key] = info;
    // The map gets its own copy of the curve, and here too the last of equal keys wins.
    for (const CurveInfo& info : _curves)
        _curveSet[info.Key] = info.Curve;
}

Transform* SimpleTransformer2::GetTransform(std::string_view key) {
    InitSet();
    // An empty key counts as not found, even if a marker without a key is in the map. The
    // reference is tested as well, because the map may hold a marker that no longer exists.
    const auto found = key.empty() ? _infoSet.end() : _infoSet.find(key);
    return found != _infoSet.end() && found->second ? &found->second->GetTransform() : nullptr;
}

// A missing marker gives zero without a log, which looks the same as a marker at the origin.
// GetRotation and GetScale do likewise, so use GetTransform where the difference matters.
Vec3 SimpleTransformer2::GetPosition(std::string_view key) {
    const Transform* marker = GetTransform(key);
    return marker ? marker->Position() : VEC_ZERO;
}

Vec3 SimpleTransformer2::GetRotation(std::string_view key) {
    const Transform* marker = GetTransform(key);
    return marker ? marker->EulerAngles() : VEC_ZERO;
}

Vec3 SimpleTransformer2::GetScale(std::string_view key) {
    const Transform* marker = GetTransform(key);
    return marker ? marker->LocalScale() : VEC_ZERO;
}

// Null for an empty or unknown key, without a log. The result points into _curveSet, and the
// routines take their curve by value, so they do not depend on it.
const AnimationCurve* SimpleTransformer2::GetCurve(std::string_view key) {
    InitSet();
    const auto found = key.empty() ? _curveSet.end() : _curveSet.find(key);
    return found != _curveSet.end() ? &found->second : nullptr;
}

void SimpleTransformer2::ChangeImmediate(Transform* target, EOption option, std::string_view endKey) {
    if (!target)
        return Log::Error("[SimpleTransformer2.ChangeImmediate] 타겟을 찾을 수 없습니다.");
    // Unlike Change, this has no callback to run on failure; the log is the only sign.
    if (endKey.empty())
        return Log::Error("[SimpleTransformer2.ChangeImmediate] 변경할 정보의 키가 없습니다.");
    const Transform* end = GetTransform(endKey);
    if (!end)
        return Log::Error("[SimpleTransformer2.ChangeImmediate] 해당 키의 정보를 찾을 수 없습니다. key: {}", endKey);
    // A routine that is still running on the target is not stopped, and it writes over this pose
    // in the channels they share.
    Apply(*target, option, PoseOf(*end));
}

RoutineHandle SimpleTransformer2::Change(Transform* target, EOption option, float duration, std::string_view endKey,
                                         std::string_view curveKey, Callback doneCallback, bool isClamped) {
    if (const std::string problem = FindProblem(target, {{END, endKey}}, curveKey); !problem.empty())
        return Refuse("Change", problem, doneCallback);
    // The target is its own begin: the routine reads that pose once before it moves anything.
    return StartChange(*target, option, duration, *target, endKey, curveKey, std::move(doneCallback), isClamped);
}

RoutineHandle SimpleTransformer2::Change(Transform* target, EOption option, float duration, std::string_view beginKey,
                                         std::string_view endKey, std::string_view curveKey, Callback doneCallback,
                                         bool isClamped) {
    if (const std::string problem = FindProblem(target, {{BEGIN, beginKey}, {END, endKey}}, curveKey); !problem.empty())
        return Refuse("Change", problem, doneCallback);
    // The lookup can be dereferenced because FindProblem has just found a marker for beginKey.
    return StartChange(*target, option, duration, *GetTransform(beginKey), endKey, curveKey, std::move(doneCallback),
                       isClamped);
}

RoutineHandle SimpleTransformer2::ChangePositionBezier(Transform* target, EUpdateOption updateOption, float duration,
                                                       std::string_view middleKey, std::string_view endKey,
                                                       std::string_view curveKey, Callback doneCallback) {
    // Zero ranges make Scatter return the markers' own positions, so the path has no random part.
    return ChangeRangePositionBezier(target, updateOption, duration, middleKey, VEC_ZERO, endKey, VEC_ZERO, curveKey,
                                     std::move(doneCallback));
}

RoutineHandle SimpleTransformer2::ChangeRangePositionBezier(Transform* target, EUpdateOption updateOption,
                                                            float duration, std::string_view middleKey,
                                                            Vec3 middleRange, std::string_view endKey, Vec3 endRange,
                                                            std::string_view curveKey, Callback doneCallback) {
    if (const std::string problem = FindProblem(target, {{MIDDLE, middleKey}, {END, endKey}}, curveKey);
        !problem.empty())
        return Refuse("ChangeBezier", problem, doneCallback);
    // All three points are fixed here and the random shifts are drawn once. A marker that moves
    // later does not bend the path, whereas the routines of Change follow their end marker.
    const BezierPath path{Scatter(target->Position(), VEC_ZERO), Scatter(GetPosition(middleKey), middleRange),
                          Scatter(GetPosition(endKey), endRange)};
    return StartRoutine(
        Co_ChangePositionBezier(target, duration, updateOption, path, *GetCurve(curveKey), std::move(doneCallback)));
}

void SimpleTransformer2::Shake(Transform* target, float duration, int shakingCount, float maxRange, float rangeRatio,
                               bool toSmall) {
    InitSet();
    // A missing target or a count of zero is ignored without a log; zero would otherwise be a
    // divisor in Co_Shake. The handle is not passed on, so the caller cannot stop a shake or learn
    // from here when it ends.
    if (target && shakingCount != 0)
        StartRoutine(Co_Shake(target, duration, shakingCount, maxRange, rangeRatio, toSmall));
}

// Reports only the first problem, in the order target, empty keys, unknown markers, unknown curve.
// Callers rely on it to have looked up each key before they dereference the result.
std::string SimpleTransformer2::FindProblem(const Transform* target, std::initializer_list<Waypoint> waypoints,
                                            std::string_view curveKey) {
    if (!target)
        return "타겟을 찾을 수 없습니다.";
    for (const Waypoint& waypoint : waypoints)
        if (waypoint.key.empty())
            return fmt::format("{} 정보의 키가 없습니다.", waypoint.role);
    if (curveKey.empty())
        return "커브 정보의 키가 없습니다.";
    // A second loop, so that an empty key is reported before an unknown one: with an unknown begin
    // and an empty end, the message is about the end.
    for (const Waypoint& waypoint : waypoints)
        if (!GetTransform(waypoint.key))
            return fmt::format("{} 정보를 찾을 수 없습니다. key: {}", waypoint.role, waypoint.key);
    return GetCurve(curveKey) ? "" : fmt::format("커브 정보를 찾을 수 없습니다. key: {}", curveKey);
}

RoutineHandle SimpleTransformer2::StartChange(Transform& target, EOption option, float duration, Transform& begin,
                                              std::string_view endKey, std::string_view curveKey, Callback doneCallback,
                                              bool isClamped) {
    // The option is checked last, after the keys, so a call with a wrong key and no usable channel
    // reports the key.
    const ChangeRoutine routine = RoutineFor(option);
    if (!routine)
        return Refuse("Change", fmt::format("해당 옵션을 실행할 수 없습니다. option: {}", static_cast<int>(option)),
                      doneCallback);
    // Both Change overloads have run FindProblem, so neither the end marker nor the curve is null
    // here. The pointers become Refs and the curve a copy in the routine's parameters.
    return StartRoutine(routine(&target, duration, &begin, GetTransform(endKey), *GetCurve(curveKey),
                                std::move(doneCallback), isClamped));
}

// Bits beyond the three channels are ignored; null when none of them is set.
SimpleTransformer2::ChangeRoutine SimpleTransformer2::RoutineFor(EOption option) {
    const bool rotation = HasAny(option, EOption::Rotation);
    const bool scale = HasAny(option, EOption::Scale);
    // For example, Position | Scale enters here, passes both tests on rotation and gets
    // Co_ChangePositionAndScale.
    if (HasAny(option, EOption::Position)) {
        if (rotation && scale)
            return Co_ChangeAll;
        if (rotation)
            return Co_ChangePositionAndRotation;
        return scale ? Co_ChangePositionAndScale : Co_ChangePosition;
    }
    // From here on Position is known to be absent.
    if (rotation && scale)
        return Co_ChangeRotationAndScale;
    if (rotation)
        return Co_ChangeRotation;
    return scale ? Co_ChangeScale : nullptr;
}

// This and the six functions after it are not coroutines themselves. Each fixes a set of channels
// and returns the routine of Co_ChangeChannels, so all seven fit the one ChangeRoutine type that
// RoutineFor returns.
Routine SimpleTransformer2::Co_ChangeAll(Ref<Transform> target, float duration, Ref<Transform> begin,
                                         Ref<Transform> end, AnimationCurve curve, Callback doneCallback,
                                         bool isClamped) {
    return Co_ChangeChannels(EOption::Position | EOption::Rotation | EOption::Scale, target, duration, begin, end,
                             std::move(curve), std::move(doneCallback), isClamped);
}

Routine SimpleTransformer2::Co_ChangePositionAndRotation(Ref<Transform> target, float duration, Ref<Transform> begin,
                                                         Ref<Transform> end, AnimationCurve curve,
                                                         Callback doneCallback, bool isClamped) {
    return Co_ChangeChannels(EOption::Position | EOption::Rotation, target, duration, begin, end, std::move(curve),
                             std::move(doneCallback), isClamped);
}

Routine SimpleTransformer2::Co_ChangePositionAndScale(Ref<Transform> target, float duration, Ref<Transform> begin,
                                                      Ref<Transform> end, AnimationCurve curve, Callback doneCallback,
                                                      bool isClamped) {
    return Co_ChangeChannels(EOption::Position | EOption::Scale, target, duration, begin, end, std::move(curve),
                             std::move(doneCallback), isClamped);
}

Routine SimpleTransformer2::Co_ChangeRotationAndScale(Ref<Transform> target, float duration, Ref<Transform> begin,
                                                      Ref<Transform> end, AnimationCurve curve, Callback doneCallback,
                                                      bool isClamped) {
    return Co_ChangeChannels(EOption::Rotation | EOption::Scale, target, duration, begin, end, std::move(curve),
                             std::move(doneCallback), isClamped);
}

// Rotation and scale are never written, so another routine can turn or resize the target during
// the move.
Routine SimpleTransformer2::Co_ChangePosition(Ref<Transform> target, float duration, Ref<Transform> begin,
                                              Ref<Transform> end, AnimationCurve curve, Callback doneCallback,
                                              bool isClamped) {
    return Co_ChangeChannels(EOption::Position, target, duration, begin, end, std::move(curve), std::move(doneCallback),
                             isClamped);
}

Routine SimpleTransformer2::Co_ChangeRotation(Ref<Transform> target, float duration, Ref<Transform> begin,
                                              Ref<Transform> end, AnimationCurve curve, Callback doneCallback,
                                              bool isClamped) {
    return Co_ChangeChannels(EOption::Rotation, target, duration, begin, end, std::move(curve), std::move(doneCallback),
                             isClamped);
}

Routine SimpleTransformer2::Co_ChangeScale(Ref<Transform> target, float duration, Ref<Transform> begin,
                                           Ref<Transform> end, AnimationCurve curve, Callback doneCallback,
                                           bool isClamped) {
    return Co_ChangeChannels(EOption::Scale, target, duration, begin, end, std::move(curve), std::move(doneCallback),
                             isClamped);
}

// Writes the given channels and leaves the others as they are.
Routine SimpleTransformer2::Co_ChangeChannels(EOption channels, Ref<Transform> target, float duration,
                                              Ref<Transform> begin, Ref<Transform> end, AnimationCurve curve,
                                              Callback doneCallback, bool isClamped) {
    // Read once, before the loop. When begin is the target itself, reading it again in each frame
    // would blend from a pose that had already moved.
    const Pose from = PoseOf(*begin);
    // Time is added after the wait, so the first step is at 0. A duration of zero or less skips
    // the loop and its division and goes straight to the end pose.
    for (float timer = 0; timer < duration && target && end; timer += Time::DeltaTime()) {
        const float t = curve.Evaluate(timer / duration);
        // The end marker is read again each frame, so a moving marker is followed: with a linear
        // curve from 0, an end at 10 gives 5 at half time, and if it then moves to 20, the target
        // is at 15 at three quarters. With isClamped a curve value of 1.2 counts as 1; without it
        // the target passes the marker.
        Apply(*target, channels, Blend(from, PoseOf(*end), isClamped ? Clamp01(t) : t));
        co_await NextFrame();
    }
    // The loop ends before its timer reaches a full step at the duration, so the exact pose is set
    // here.
    if (target && end)
        Apply(*target, channels, PoseOf(*end));
    // Runs also when the target or the marker was lost on the way, so it does not prove that the
    // end pose was reached.
    if (doneCallback)
        doneCallback();
}

// Physics takes one step a frame, so both ways of waiting last the frame's time.
Routine SimpleTransformer2::Co_ChangePositionBezier(Ref<Transform> target, float duration, EUpdateOption updateOption,
                                                    BezierPath path, AnimationCurve curve, Callback doneCallback) {
    for (float timer = 0; timer < duration && target; timer += Time::DeltaTime()) {
        // The curve value goes in as it is, without the clamp that Co_ChangeChannels offers.
        target->SetPosition(LerpBezier(path.start, path.middle, path.end, curve.Evaluate(timer / duration)));
        co_await (updateOption == EUpdateOption::Update ? NextFrame() : WFFU);
    }
    // Ends on the point chosen at the call, even if the curve does not finish at 1.
    if (target)
        target->SetPosition(path.end);
    if (doneCallback)
        doneCallback();
}

Routine SimpleTransformer2::Co_Shake(Ref<Transform> target, float duration, int shakingCount, float maxRange,
                                     float rangeRatio, bool toSmall) {
    // The time of one segment: 2 s with 4 shakes gives 0.5 s each. The segment that leads back to
    // the start comes after those four.
    const float interval = duration / static_cast<float>(shakingCount);
    const Vec3 start = target->Position();
    // With maxRange 8, ratio 0.5 and 3 shakes, a shrinking shake uses 8, 4 and 2. A growing one
    // begins at 8 * 0.5^3 = 1 and divides by the ratio after each segment, giving 1, 2 and 4.
    float range = toSmall ? maxRange : CalcShakeToLargeRange(maxRange, rangeRatio, shakingCount);
    for (int segment = 0; segment <= shakingCount; ++segment) {
        // Read again for each segment, because the last frame of the one before stops short of its
        // goal; starting from that goal would make a visible jump.
        const Vec3 from = target->Position();
        // A random point on a circle of radius range around the start. Turning about the up axis
        // keeps the height, so the shake stays level.
        const Vec3 to = segment == shakingCount
                            ? start
                            : start + AngleAxis(Random::Range(0.0F, 360.0F), VEC_UP) * VEC_RIGHT * range;
        // An interval of zero skips this loop, so timer / interval is not reached with a zero
        // divisor.
        for (float timer = 0; timer < interval; timer += Time::DeltaTime()) {
            target->SetPosition(Lerp(from, to, timer / interval));
            co_await NextFrame();
            // The target can vanish during the wait, so it is tested right after it. The lines
            // outside this loop use the target without a test and rely on this one.
            if (!target)
                co_return;
        }
        // A ratio of zero would be a divisor when growing, so the range is then left alone; for a
        // count above zero it is already 0 from CalcShakeToLargeRange.
        if (toSmall)
            range *= rangeRatio;
        else if (rangeRatio != 0)
            range /= rangeRatio;
    }
    // Puts the target back exactly where it was when the shake began, over anything that moved it
    // in the meantime.
    target->SetPosition(start);
}

Vec3 SimpleTransformer2::LerpBezier(Vec3 start, Vec3 middle, Vec3 end, float delta) {
    return VectorExtensions::CalcBezier(start, middle, end, delta);
}

// Undoes in advance the divisions that Co_Shake makes: a range of 8 with ratio 0.5 and count 3
// gives 1, and three divisions by 0.5 lead back to 8.
float SimpleTransformer2::CalcShakeToLargeRange(float range, float ratio, int count) {
    return range * std::pow(ratio, static_cast<float>(count));
}

} // namespace Halvora::Util::SimpleTF
