/*
 * Moves a unit that touches the trigger in two legs: a straight pull to the start point, then a
 * flight to the end point. The trigger handler asks the unit, and ShortCutMove starts a coroutine
 * that sets its position and look vector once a frame. The unit may be destroyed during a ride, so
 * the coroutine tests its reference again after each wait.
 */
#include "world/buildings/short_cut_object.h"

#include "common/time/time_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/scene/define_component.h"

namespace Tavrel::ArcadeWorld::ForBuilding {

DEFINE_COMPONENT(ShortCutObject, _startPoint, _endPoint, _lookingPoint, _xzCurve, _yCurve, _moveDuration,
                 _playAnimStateName, _launchAnim, _landingAnim)

int ShortCutObject::PlayAnimHash() const {
    return Animator::Hash(_playAnimStateName);
}

void ShortCutObject::OnTriggerEnter(Collider& other) {
    auto* rider = other.GetComponent<IShortCutUseable>();
    // The unit is asked last, so TryUseShortCut is not called while IsWhole is false.
    if (rider && IsWhole() && rider->TryUseShortCut())
        ShortCutMove(*rider);
}

void ShortCutObject::ShortCutMove(IShortCutUseable& target) {
    if (_launchAnim)
        _launchAnim->Play();
    StartRoutine(Co_Ride(&target));
}

Routine ShortCutObject::Co_Ride(Ref<IShortCutUseable> rider) {
    const Vec3 steppedOnAt = rider->GetTransform().Position();
    rider->BeforeUseShortCut();
    // Both ends of a step are positions in the world: after 0.15 of the 0.3 seconds the unit is
    // halfway. The start point is read anew each frame, so a moving one is followed.
    for (float elapsed = 0; rider && elapsed < STARTPOINT_MOVE_DURATION;) {
        elapsed += TimeManager::deltaTime();
        Carry(*rider, Lerp(steppedOnAt, _startPoint->Position(), elapsed / STARTPOINT_MOVE_DURATION));
        co_await NextFrame();
    }
    if (rider) {
        // The last step can overshoot, for example 0.31 / 0.3, so the flight begins from a
        // position that is set outright.
        rider->GetTransform().SetPosition(_startPoint->Position());
        rider->PlayShortCutAnim(PlayAnimHash());
    }
    // A duration of zero skips the loop, and the unit goes straight to the end point.
    for (float elapsed = 0; rider && elapsed < _moveDuration;) {
        elapsed += TimeManager::deltaTime();
        Carry(*rider, PointOfFlight(elapsed / _moveDuration));
        co_await NextFrame();
    }
    if (rider) {
        // First, because the unit finds its footing where it stands when the ride ends.
        rider->GetTransform().SetPosition(_endPoint->Position());
        rider->EndUseShortCut();
        if (_landingAnim)
            _landingAnim->Play();
    }
}

Vec3 ShortCutObject::PointOfFlight(float progress) const {
    const Vec3 start = _startPoint->Position();
    const Vec3 end = _endPoint->Position();
    Vec3 point = Lerp(start, end, _xzCurve.Evaluate(progress));
    // Height has a curve of its own: between y 2 and y 6 a value of 0.5 gives 4, whatever the
    // other curve says.
    point.y = Lerp(start.y, end.y, _yCurve.Evaluate(progress));
    return point;
}

void ShortCutObject::Carry(IShortCutUseable& rider, Vec3 position) const {
    rider.GetTransform().SetPosition(position);
    rider.SetLookVector(_lookingPoint->Position() - position);
}

void ShortCutObject::Validate() const {
    if (!_startPoint || !_endPoint || !_lookingPoint || _playAnimStateName.empty())
        ReportProblem("needs its three points and an animation state");
}

} // namespace Tavrel::ArcadeWorld::ForBuilding
