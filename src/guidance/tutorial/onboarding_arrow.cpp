/*
 * Moves and turns an arrow each frame between a start and a goal. ChangeTrackFrom and ChangeLookTo
 * supply the two, and until both are set Update leaves the arrow alone. Update decides first
 * whether the arrow is near, then sets position, angles and visibility in that order.
 */
#include "guidance/tutorial/onboarding_arrow.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/define_component.h"
#include "foundation/log_class_printer.h"
#include "ui_kit/widgets/hud_cover.h"

#include <limits>

namespace Tavrel::OnBoarding {
namespace {

[[clang::no_destroy]] const Halvora::Util::LogClassPrinter _log("OnboardingArrow", "acsz78");

} // namespace

// Fixed axes take their Value and the others pass through: with only y fixed at 2, (5, 7, 9)
// becomes (5, 2, 9).
Vec3 FixedData::ApplyTo(Vec3 free) const {
    return {x.IsFixed ? x.Value : free.x, y.IsFixed ? y.Value : free.y, z.IsFixed ? z.Value : free.z};
}

DEFINE_COMPONENT(OnboardingArrow, _model, _trackingDuration, _lookingDuration, _fixedTrack, _fixedLook, _hideWithin)

void OnboardingArrow::Validate() const {
    if (!_model)
        ReportProblem("has no model");
    if (_trackingDuration <= 0 || _lookingDuration <= 0)
        ReportProblem("needs durations above zero");
}

void OnboardingArrow::ChangeTrackFrom(Transform* from, float fromDistance) {
    if (!from)
        return _log.Error("ChangeTrackFrom", "from is null");
    _trackFrom = from;
    _fromDistance = fromDistance;
    // Jumps to the new start, so that the arrow does not glide over from wherever it was last.
    GetTransform().SetPosition(from->Position());
}

void OnboardingArrow::ChangeLookTo(Transform* to, float toDistance, float induceHeight) {
    if (!to)
        return _log.Error("ChangeLookTo", "to is null.");
    _lookTo = to;
    _toDistance = toDistance;
    _induceHeight = induceHeight;
}

// With the start at the origin, the goal at (10, 0, 0) and a distance of 1 this gives (1, 0, 0).
// Both transforms must be set, which the callers see to.
Vec3 OnboardingArrow::PointAhead() const {
    return _trackFrom->Position() + Normalized(_lookTo->Position() - _trackFrom->Position()) * _fromDistance;
}

// Measured from the point ahead, not from the start: with a lead of 1 and a limit of 1.5, near
// begins when the start is 2.5 from the goal.
bool OnboardingArrow::CheckNear() const {
    return _toDistance > 0 && _trackFrom && _lookTo && glm::distance(PointAhead(), _lookTo->Position()) <= _toDistance;
}

void OnboardingArrow::Update() {
    if (!_trackFrom || !_lookTo)
        return;
    const bool isNear = CheckNear();
    UpdatePosition(isNear);
    UpdateAngles(isNear);
    // Without this check the next frame would bring back a model that Hide has put away.
    if (_shown)
        ShowModel(!StandsOnThePlace() && !IsUnderTheHud());
}

void OnboardingArrow::ShowModel(bool shown) const {
    if (GameObject* model = Linked(_model, "_model"))
        model->SetActive(shown);
}

bool OnboardingArrow::StandsOnThePlace() const {
    // Height is left out, so an offset of (3, 8, 4) counts as 5.
    const Vec3 offset = _lookTo->Position() - _trackFrom->Position();
    return _hideWithin > 0 && glm::length(Vec2(offset.x, offset.z)) <= _hideWithin;
}

// Whether the box round the model, as the camera shows it, overlaps a widget of the HUD.
bool OnboardingArrow::IsUnderTheHud() const {
    const Camera* camera = Camera::Main();
    MeshRenderer* renderer = _model ? _model->GetComponentInChildren<MeshRenderer>(true) : nullptr;
    if (!camera || !renderer)
        return false;
    const Bounds& bounds = renderer->WorldBounds();
    if (bounds.min.x > bounds.max.x)
        return false;
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    // The three bits of the counter choose max or min for x, y and z: corner 5 takes max x, min y
    // and max z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point((corner & 1) != 0 ? bounds.max.x : bounds.min.x,
                         (corner & 2) != 0 ? bounds.max.y : bounds.min.y,
                         (corner & 4) != 0 ? bounds.max.z : bounds.min.z);
        const Vec3 shown = camera->WorldToScreenPoint(point);
        // A corner level with the camera or behind it gives no usable screen position, so the
        // arrow counts as uncovered.
        if (shown.z <= 0)
            return false;
        low = glm::min(low, Vec2(shown));
        high = glm::max(high, Vec2(shown));
    }
    return HudCover::Overlapping(Rect{low, high - low}) != nullptr;
}

void OnboardingArrow::UpdatePosition(bool isNear) {
    // Covers a share of the remaining way each frame: 0.02 seconds at a duration of 0.1 is a
    // fifth. A duration of zero would divide by zero.
    const Vec3 eased = Lerp(GetTransform().Position(), PointAhead(), Time::DeltaTime() / _trackingDuration);
    GetTransform().SetPosition(isNear ? _lookTo->Position() + VEC_UP * _induceHeight : ApplyFixedTrack(eased));
}

void OnboardingArrow::UpdateAngles(bool isNear) {
    // Taken after the move, so from the hover position above the goal the direction is straight
    // down.
    const Quat goal = LookRotation(Normalized(_lookTo->Position() - GetTransform().Position()));
    const Vec3 angles = ToEuler(Lerp(GetTransform().Rotation(), goal, Time::DeltaTime() / _lookingDuration));
    GetTransform().SetEulerAngles(isNear ? angles : ApplyFixedLook(angles));
}

} // namespace Tavrel::OnBoarding
