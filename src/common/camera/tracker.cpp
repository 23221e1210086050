/*
 * Puts the rig on a sphere round its target, turned to look at the centre. Tracking moves it
 * towards that point by a limited step, or all the way at once. On a change of target the rig
 * jumps while its child keeps the old viewpoint and eases back to the rig. Callbacks wait in one
 * shared list until that glide ends or another target cuts it short.
 */
#include "common/camera/tracker.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/define_component.h"

namespace Tavrel::Common {
namespace {

void RunAll(const std::vector<std::function<void()>>& callbacks) {
    for (const auto& callback : callbacks)
        if (callback)
            callback();
}

} // namespace

DEFINE_COMPONENT(Tracker, _updateTime, _target, _azimuth, _elevation, _radius, _beginOffset, _finishOffset,
                 _immediately, _moveSpeed, _useChangeLerp, _changeUnitDist, _changeTimePerUnit, _changeTime_Min,
                 _changeTime_Max, _changeCurve, _childRoot)

void Tracker::LateUpdate() {
    if (_updateTime == UpdateTime::LateUpdate)
        Tracking();
}

void Tracker::Tracking(bool immediately) {
    if (!_target)
        return;
    Transform& rig = GetTransform();
    rig.SetLocalRotation(Turn(_azimuth, _elevation));
    Vec3 point = CalculateTrackingInfo().orbitPoint;
    // The finish offset is taken off first and added back below, so the speed limit holds for the
    // orbit point alone and a new offset shows at once.
    if (!immediately)
        point = MoveTowards(rig.Position() - _finishOffset, point, _moveSpeed * Time::DeltaTime());
    rig.SetPosition(point + _finishOffset);
}

void Tracker::ChangeTarget(Transform* target, std::function<void()> doneCallback) {
    Callbacks due;
    if (_target != target) {
        // Callbacks of the glide cut short are taken out before the new one joins the list, so
        // they run now and not on the new arrival.
        due = std::exchange(_onArrival, {});
        _target = target;
        _coroutineChangeLerp.Stop();
        if (_useChangeLerp && _childRoot)
            _coroutineChangeLerp = StartRoutine(Co_ChangeLerp());
    }
    (_coroutineChangeLerp.IsRunning() ? _onArrival : due).push_back(std::move(doneCallback));
    // Last, because a callback may change the target again.
    RunAll(due);
}

Tracker::TrackingInfo Tracker::CalculateTrackingInfo() const {
    const Vec3 center = (_target ? _target->Position() : VEC_ZERO) + _beginOffset;
    return {center, OrbitPoint(center, _radius, _azimuth, _elevation)};
}

// With radius 20, azimuth 0 and elevation 38 the pitch is 52 degrees: about 15.8 up and 12.3 back
// along negative z.
Vec3 Tracker::OrbitPoint(Vec3 orbited, float radius, float azimuth, float elevation) {
    const float pitch = (90 - elevation) * DEG_TO_RAD;
    const float heading = (azimuth - 90) * DEG_TO_RAD;
    const float across = radius * std::cos(pitch);
    return orbited + Vec3(std::cos(heading) * across, radius * std::sin(pitch), std::sin(heading) * across);
}

Quat Tracker::Turn(float azimuth, float elevation) {
    return FromEuler({90 - elevation, -azimuth, 0});
}

Routine Tracker::Co_ChangeLerp() {
    const Vec3 viewpoint = _childRoot->Position();
    Tracking(true);
    // Undoes the rig's jump for the child, so its local position is now the whole way left to
    // glide.
    _childRoot->SetPosition(viewpoint);
    const Vec3 start = _childRoot->LocalPosition();

    const float units = _changeUnitDist > 0 ? glm::length(start) / _changeUnitDist : 0;
    // With the default fields, 20 units away gives 10 steps of 0.1, so 1 second; 40 units would
    // give 2 and is cut to 1.5.
    const float duration = std::max(_changeTime_Min, std::min(units * _changeTimePerUnit, _changeTime_Max));
    Log::Info("{}", duration);

    for (float elapsed = 0; elapsed < duration && _childRoot;) {
        co_await NextFrame();
        elapsed += Time::DeltaTime();
        if (_childRoot)
            _childRoot->SetLocalPosition(Lerp(start, VEC_ZERO, _changeCurve.Evaluate(elapsed / duration)));
    }
    if (_childRoot)
        _childRoot->SetLocalPosition(VEC_ZERO);
    // Cleared first, so that a callback that changes the target neither stops this routine nor
    // finds a glide still running.
    _coroutineChangeLerp = {};
    RunAll(std::exchange(_onArrival, {}));
}

} // namespace Tavrel::Common
