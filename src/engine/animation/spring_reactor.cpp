/*
 * Runs a damped spring whose lean points away from nearby effectors, and shows it as a tilt and a
 * squash of the object. Enabled effectors stand in one shared list, which PushAt sums over. A
 * reactor's coroutine steps and shows the spring once a frame; it goes on after disabling until
 * the motion has died down, and Settle then restores the pose stored in Awake.
 */
#include "engine/animation/spring_reactor.h"

#include "engine/core/time.h"
#include "engine/scene/define_component.h"

namespace Engine {
namespace {

// Longer steps would let a stiff spring fly apart.
constexpr float MAX_STEP_SECONDS = 1.0F / 60;

ActiveList<SpringEffector>& Effectors() {
    // Left undestroyed at exit, so that components disabled that late can still take themselves
    // off the list.
    [[clang::no_destroy]] static ActiveList<SpringEffector> effectors;
    return effectors;
}

} // namespace

DEFINE_COMPONENT(SpringEffector, _radius)
DEFINE_COMPONENT(SpringReactor, _leanDegrees, _squash, _frequency, _damping)

Vec3 SpringEffector::PushAt(Vec3 point) {
    Vec3 push;
    Effectors().ForEach([&](const SpringEffector& effector) {
        Vec3 away = point - effector.GetTransform().Position();
        away.y = 0;
        // The root below makes the push grow quickly just inside the rim: at radius 1 and distance
        // 0.75 the depth is 0.25 and the push 0.5.
        const float depth = InverseLerp(effector._radius, 0, glm::length(away));
        push += Normalized(away) * std::sqrt(depth);
    });
    return push;
}

void SpringEffector::OnEnable() {
    Effectors().Add(*this, _slot);
}

void SpringEffector::OnDisable() {
    Effectors().Remove(_slot);
}

void SpringReactor::Awake() {
    _restRotation = GetTransform().LocalRotation();
    _restScale = GetTransform().LocalScale();
}

void SpringReactor::OnEnable() {
    // A reactor enabled again while still swinging keeps its routine; a second one would step the
    // spring twice a frame.
    if (!_bounce.IsRunning())
        _bounce = StartRoutine(Co_Bounce());
}

void SpringReactor::OnDisable() {
    // If only the component is switched off, the routine is left to bring the swing to rest.
    if (!GetGameObject().IsActiveInHierarchy())
        Settle();
}

void SpringReactor::Validate() const {
    if (_frequency <= 0 || _damping <= 0)
        ReportProblem("would never come to rest without a frequency and a damping above 0");
}

Routine SpringReactor::Co_Bounce() {
    while (IsEnabled() || !IsAtRest()) {
        co_await NextFrame();
        Advance(Time::DeltaTime());
        Show();
    }
    Settle();
}

void SpringReactor::Advance(float seconds) {
    const Vec3 target = IsEnabled() ? SpringEffector::PushAt(GetTransform().Position()) : VEC_ZERO;
    const float rate = 2 * PI * _frequency;
    // A frame of 0.04 seconds makes 3 steps of about 0.013. A frame of 0 makes none, so the
    // division in the loop is never by zero.
    const int steps = static_cast<int>(std::ceil(seconds / MAX_STEP_SECONDS));
    for (int done = 0; done < steps; ++done) {
        const float step = seconds / static_cast<float>(steps);
        // The velocity changes first and the lean then uses the new one; the other order would
        // feed energy into the swing.
        _leanVelocity += ((target - _lean) * rate - _leanVelocity * (2 * _damping)) * (rate * step);
        _lean += _leanVelocity * step;
    }
}

bool SpringReactor::IsAtRest() const {
    // Compared with squared lengths, so it stands for a length of 0.01.
    constexpr float UNSEEN = 1e-4F;
    return SqrLength(_lean) < UNSEEN && SqrLength(_leanVelocity) < UNSEEN;
}

void SpringReactor::Settle() {
    _lean = _leanVelocity = VEC_ZERO;
    Show();
}

void SpringReactor::Show() {
    Transform& transform = GetTransform();
    // Pushes add up and the spring overshoots, so the lean can be longer than 1.
    const float amount = std::min(glm::length(_lean), 1.0F);
    const Quat parentRotation = transform.Parent() ? transform.Parent()->Rotation() : QUAT_IDENTITY;
    // The axis lies level, at right angles to the lean, and is turned from world into parent space
    // because the rotation is set locally. A lean along +x gives the axis -z, which tips the top
    // towards +x. No lean gives no axis, hence the check below.
    const Vec3 axis = glm::inverse(parentRotation) * Normalized(glm::cross(VEC_UP, _lean));
    transform.SetLocalRotation(axis == VEC_ZERO ? _restRotation
                                                : AngleAxis(amount * _leanDegrees, axis) * _restRotation);

    const float squash = amount * _squash;
    // With a squash of 0.35 the height falls to 0.65 and both widths grow to 1.175.
    transform.SetLocalScale(_restScale * Vec3(1 + squash / 2, 1 - squash, 1 + squash / 2));
}

} // namespace Engine
