/*
 * Keeps an obstacle's footprint on the ground registered with NavWorld from enable to disable.
 * `_footprint` holds the exact shape last blocked, since unblocking looks it up by equality; it
 * may be overwritten only after Unblock. FollowTransform, called from NavWorld's step, measures
 * again after a movement and swaps the old shape for the new when the difference counts.
 */
#include "engine/navigation/nav_obstacle.h"

#include "engine/navigation/ground_plane.h"
#include "engine/navigation/nav_world.h"
#include "engine/scene/define_component.h"

namespace Engine {
namespace {

// A trembling tree is not worth a rebuild a frame.
constexpr float NEGLIGIBLE_CHANGE = 0.15F;

bool IsNearlySame(const Footprint& a, const Footprint& b) {
    // A turn counts by how far it carries a corner: for half sizes 3 and 4 the arm is 5, so axes
    // 0.02 apart move a corner by 0.1, under the limit.
    const float swing = glm::distance(a.right, b.right) * glm::length(a.halfSize);
    return std::max({glm::distance(a.center, b.center), glm::distance(a.halfSize, b.halfSize),
                     std::abs(a.radius - b.radius), swing}) < NEGLIGIBLE_CHANGE;
}

} // namespace

DEFINE_COMPONENT(NavObstacle, _radius, _size, _center)

void NavObstacle::OnEnable() {
    _footprint = MeasureFootprint();
    _measuredAtChange = GetTransform().ChangeCount();
    NavWorld::Instance().obstacles.Add(*this, _slot);
    NavWorld::Instance().Block(_footprint);
    GetTransform().Watch(Transform::Watcher::Navigation);
}

void NavObstacle::OnDisable() {
    NavWorld::Instance().obstacles.Remove(_slot);
    NavWorld::Instance().Unblock(_footprint);
}

void NavObstacle::Validate() const {
    if (_size == VEC_ZERO ? _radius <= 0 : std::min(_size.x, _size.z) <= 0)
        ReportProblem("covers no ground");
}

Footprint NavObstacle::MeasureFootprint() const {
    const Transform& transform = GetTransform();
    const Vec2 center = OnGround(transform.TransformPoint(_center));
    const Vec2 scale = glm::abs(OnGround(transform.WorldScale()));
    if (_size == VEC_ZERO)
        return {.center = center, .radius = _radius * std::max(scale.x, scale.y)};
    const Vec2 right = Normalized(OnGround(transform.Right()));
    return {
        .center = center, .right = right == Vec2() ? Vec2(1, 0) : right, .halfSize = OnGround(_size) * scale / 2.0F};
}

void NavObstacle::FollowTransform() {
    const std::uint32_t change = GetTransform().ChangeCount();
    // The count is noted even when the change proves negligible, but the comparison below is with
    // the blocked footprint, so slow drift still adds up to a swap.
    if (std::exchange(_measuredAtChange, change) == change)
        return;
    const Footprint footprint = MeasureFootprint();
    if (IsNearlySame(footprint, _footprint))
        return;
    NavWorld::Instance().Unblock(_footprint);
    _footprint = footprint;
    NavWorld::Instance().Block(_footprint);
}

} // namespace Engine
