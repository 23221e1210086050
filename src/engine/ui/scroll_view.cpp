/*
 * Moves the content's anchored position within the range that Travel derives from the two
 * rectangles. During a drag, OnDrag sets the position and LateUpdate measures the speed from it.
 * Afterwards Coast carries that speed on, slows it and springs back from beyond an end. LateUpdate
 * finishes by comparing with _lastPosition to decide whether to raise the change event.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/scene/define_component.h"
#include "engine/ui/layout/layout_controller.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

// How closely the content follows the pointer just past its end.
constexpr float STRETCH = 0.5F;
// Rates of exponential decay, a second.
constexpr float SPRING_RATE = 14;
constexpr float BRAKE_RATE = 30;
constexpr float VELOCITY_SMOOTHING_RATE = 20;
constexpr float REST_SPEED = 1;
constexpr float REST_DISTANCE = 0.1F;

} // namespace

DEFINE_COMPONENT(ScrollView, _content, _viewport, _horizontal, _vertical, _decelerationRate)

RectTransform& ScrollView::Viewport() const {
    return _viewport ? *_viewport : RectTransform::Of(GetGameObject());
}

// Needs _content, which the callers check. Content 300 wide in a view of 100 has its lowest
// position 200 below the highest. Content 60 wide with pivot 0.5 has both equal, with 20 free on
// each side.
ScrollView::Range ScrollView::Travel() const {
    const Rect view = Viewport().LocalRect();
    const Rect content = _content->RectInParent();
    const Vec2 spare = glm::max(view.size - content.size, Vec2(0));
    const Vec2 highest = _content->AnchoredPosition() + view.min + spare * _content->Pivot() - content.min;
    return {highest - glm::max(content.size - view.size, Vec2(0)), highest};
}

Vec2 ScrollView::NormalizedPosition() const {
    if (!_content)
        return Vec2(0);
    const auto [lowest, highest] = Travel();
    const Vec2 passed = highest - _content->AnchoredPosition();
    // Without room to travel the pivot stands in, which also avoids dividing by zero.
    const auto along = [&](int axis) {
        return highest[axis] > lowest[axis] ? passed[axis] / (highest[axis] - lowest[axis]) : _content->Pivot()[axis];
    };
    return {along(0), along(1)};
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    if (!_content)
        return;
    // Travel needs the content's size as it is after layout.
    RebuildLayout(_content->GetGameObject());
    const Range travel = Travel();
    Vec2 anchored = _content->AnchoredPosition();
    anchored[axis] = LerpUnclamped(travel.highest[axis], travel.lowest[axis], position);
    _content->SetAnchoredPosition(anchored);
    _velocity[axis] = 0;
}

void ScrollView::OnPrepareDrag(const PointerEvent& /*event*/) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!_content)
        return;
    _isDragging = true;
    // Measured from the pointer's previous position, so the OnDrag that follows in the same frame
    // moves the content by this frame's delta.
    _grip = _content->AnchoredPosition() - Viewport().ScreenToLocal(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_isDragging || !_content)
        return;
    const Range travel = Travel();
    const Vec2 wanted = Viewport().ScreenToLocal(event.position) + _grip;
    const Vec2 within = glm::clamp(wanted, travel.lowest, travel.highest);
    const Vec2 pull = (wanted - within) * STRETCH;
    // However far the pull, the stretch stays within the viewport's size. Pulling 200 past the end
    // of a viewport of 100 is first halved to 100, then gives 100 / (1 + 1) = 50.
    const Vec2 stretched = within + pull / (1.0F + glm::abs(pull) / glm::max(Viewport().Size(), Vec2(1)));
    _content->SetAnchoredPosition(glm::mix(_content->AnchoredPosition(), stretched, MovingAxes()));
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    _isDragging = false;
}

void ScrollView::OnDisable() {
    // If enabled again in mid-drag, it ignores OnDrag until the next OnBeginDrag.
    _isDragging = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDeltaTime();
    if (!_content || seconds <= 0)
        return;
    if (_isDragging)
        _velocity = Lerp(_velocity, (_content->AnchoredPosition() - _lastPosition) / seconds,
                         VELOCITY_SMOOTHING_RATE * seconds);
    else
        Coast(seconds);

    const Vec2 position = _content->AnchoredPosition();
    if (std::exchange(_lastPosition, position) != position)
        _valueChanged.Raise(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    const Range travel = Travel();
    Vec2 position = _content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (MovingAxes()[axis] == 0)
            continue;
        position[axis] += _velocity[axis] * seconds;
        const float within = std::clamp(position[axis], travel.lowest[axis], travel.highest[axis]);
        const float beyond = position[axis] - within;
        // Both decays go by elapsed time, not by frames. At a rate of 0.135, a speed of 1000 falls
        // to 135 after a second within the range.
        _velocity[axis] *= beyond == 0 ? std::pow(_decelerationRate, seconds) : std::exp(-BRAKE_RATE * seconds);
        if (std::abs(_velocity[axis]) < REST_SPEED)
            _velocity[axis] = 0;
        // Near the end the content lands exactly on it, as decay alone would only draw closer.
        position[axis] = within + (std::abs(beyond) < REST_DISTANCE ? 0 : beyond * std::exp(-SPRING_RATE * seconds));
    }
    _content->SetAnchoredPosition(position);
}

void ScrollView::Validate() const {
    // Travel sets the content's place in its parent against the viewport's own rectangle, so both
    // must be in the same space.
    if (!_content || _content->ParentRect() != (_viewport ? _viewport.Get() : GetComponent<RectTransform>()))
        ReportProblem("its content must be a child of its viewport");
}

} // namespace Engine
