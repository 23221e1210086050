/*
 * Samples the disc's rim and the box's corners in local space, passes each through the object's
 * transform and the caller's projection, and grows a rectangle round the results.
 */
#include "common/camera/visit_frame.h"

#include "engine/scene/define_component.h"

#include <limits>
#include <numbers>
#include <vector>

namespace Tavrel::Common {
namespace {

// Enough points round the disc that the rectangle round them misses little of it.
constexpr int DISC_POINTS = 24;

} // namespace

DEFINE_COMPONENT(VisitFrame, _radius, _size)

std::optional<Rect> VisitFrame::ShownRect(const std::function<Vec3(Vec3)>& toScreen) const {
    std::vector<Vec3> points;
    for (int point = 0; point < DISC_POINTS; ++point) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(point) / DISC_POINTS;
        points.emplace_back(std::cos(angle) * _radius, 0, std::sin(angle) * _radius);
    }
    // The bits of the number choose the sides: corner 5 is 1 + 4, so positive x, on the ground,
    // positive z.
    for (int corner = 0; corner < 8; ++corner)
        points.emplace_back((corner & 1) != 0 ? _size.x / 2 : -_size.x / 2, (corner & 2) != 0 ? _size.y : 0,
                            (corner & 4) != 0 ? _size.z / 2 : -_size.z / 2);

    // Starts inside out, so the first point sets both bounds.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vec3& point : points) {
        const Vec3 shown = toScreen(GetTransform().TransformPoint(point));
        // One such point voids the whole rectangle, as its projection would not be where it seems.
        if (shown.z <= 0)
            return std::nullopt;
        low = glm::min(low, Vec2(shown));
        high = glm::max(high, Vec2(shown));
    }
    return Rect{low, high - low};
}

void VisitFrame::Validate() const {
    if (_radius < 0 || glm::any(glm::lessThan(_size, Vec3(0))) || (_radius == 0 && _size == Vec3(0)))
        ReportProblem("_radius and _size must be 0 or more, and not both 0");
}

} // namespace Tavrel::Common
