/*
 * Answers overlap and ray questions for spheres and boxes in world space. Shape's methods choose a
 * helper by isBox, and the helpers turn vectors into a box's own axes, where its sides are plain
 * ranges from -halfSize to halfSize. The axes must be perpendicular unit vectors for those lengths
 * to hold.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr float PARALLEL_LIMIT = 1e-6f;

// A vector on the left of the matrix is dotted with each column, which gives its components along
// the box's axes without an inverse.
Vec3 AlongAxes(const Shape& box, const Vec3& vector) {
    return vector * box.axes;
}

bool SphereTouches(const Shape& sphere, const Shape& other) {
    const Vec3 offset = sphere.center - other.center;
    // For a box, the gap runs from its nearest point to the sphere's center and is zero inside.
    // With a half size of 1, a center 1.4 along one axis leaves 0.4, so a sphere of radius 0.5
    // touches. A box must keep its own radius at 0, because it is added to the reach below.
    const Vec3 gap = other.isBox ? glm::max(glm::abs(AlongAxes(other, offset)) - other.halfSize, 0.0f) : offset;
    const float reach = sphere.radius + other.radius;
    return glm::dot(gap, gap) <= reach * reach;
}

bool Separates(const Vec3& axis, const Shape& a, const Shape& b) {
    // The cross product of nearly parallel edges is almost zero and has no reliable direction, so
    // it must not be taken as proof of a gap.
    if (glm::dot(axis, axis) < PARALLEL_LIMIT) {
        return false;
    }
    // The axis need not have unit length, as both sides of the comparison grow with it. Boxes that
    // just meet count as touching.
    const float reach =
        glm::dot(glm::abs(AlongAxes(a, axis)), a.halfSize) + glm::dot(glm::abs(AlongAxes(b, axis)), b.halfSize);
    return std::abs(glm::dot(b.center - a.center, axis)) > reach;
}

// Two boxes are apart exactly when one of 15 axes separates them: three from each box and the nine
// cross products of their edges.
bool BoxesTouch(const Shape& a, const Shape& b) {
    for (int i = 0; i < 3; ++i) {
        if (Separates(a.axes[i], a, b) || Separates(b.axes[i], a, b)) {
            return false;
        }
        for (int j = 0; j < 3; ++j) {
            if (Separates(glm::cross(a.axes[i], b.axes[j]), a, b)) {
                return false;
            }
        }
    }
    return true;
}

std::optional<Shape::Entry> CastAtSphere(const Shape& sphere, const Vec3& origin, const Vec3& direction) {
    const Vec3 toCenter = sphere.center - origin;
    const float closest = glm::dot(toCenter, direction);
    const float outside = glm::dot(toCenter, toCenter) - sphere.radius * sphere.radius;
    const float halfChordSquared = closest * closest - outside;
    // Rejects an origin inside the sphere, a center behind the ray, and a ray that misses or
    // merely grazes. With the center 5 ahead and radius 1, closest is 5, outside 24 and
    // halfChordSquared 1, so the distance is 4 and the normal faces the origin.
    if (outside < 0 || closest < 0 || halfChordSquared <= 0) {
        return std::nullopt;
    }
    const float distance = closest - std::sqrt(halfChordSquared);
    return Shape::Entry{distance, (direction * distance - toCenter) / sphere.radius};
}

std::optional<Shape::Entry> CastAtBox(const Shape& box, const Vec3& origin, const Vec3& direction) {
    const Vec3 start = AlongAxes(box, origin - box.center);
    const Vec3 heading = AlongAxes(box, direction);
    Shape::Entry entry{-std::numeric_limits<float>::infinity(), {}};
    float exit = std::numeric_limits<float>::infinity();
    // The ray is inside the box while it is between all three pairs of sides, so the latest near
    // crossing is the entry and the earliest far crossing the exit. From -5 heading +1 with half
    // size 1, the crossings are at 4 and 6.
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(heading[axis]) < PARALLEL_LIMIT) {
            // A ray parallel to these sides cannot come between them if it starts outside;
            // otherwise this axis sets no limit.
            if (std::abs(start[axis]) > box.halfSize[axis]) {
                return std::nullopt;
            }
            continue;
        }
        const float nearSide = heading[axis] > 0 ? -1.0f : 1.0f;
        const float toNear = (nearSide * box.halfSize[axis] - start[axis]) / heading[axis];
        exit = std::min(exit, (-nearSide * box.halfSize[axis] - start[axis]) / heading[axis]);
        if (toNear > entry.distance) {
            entry = {toNear, box.axes[axis] * nearSide};
        }
    }
    // A negative entry means that the ray starts inside or the box lies behind it; an entry past
    // the exit means a miss.
    if (entry.distance < 0 || entry.distance > exit) {
        return std::nullopt;
    }
    return entry;
}

} // namespace

Vec3 Shape::Reach() const {
    if (!isBox) {
        return Vec3(radius);
    }
    // Adds what each half edge contributes to each world axis. A square of half size 1 turned by
    // 45 degrees reaches 0.707 + 0.707 = 1.414.
    return glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z;
}

float Shape::InnerRadius() const {
    return isBox ? std::min({halfSize.x, halfSize.y, halfSize.z}) : radius;
}

bool Shape::Overlaps(const Shape& other) const {
    if (!isBox) {
        return SphereTouches(*this, other);
    }
    // SphereTouches wants the sphere first, so a box tested against a sphere swaps the two.
    return other.isBox ? BoxesTouch(*this, other) : SphereTouches(other, *this);
}

std::optional<Shape::Entry> Shape::Cast(const Vec3& origin, const Vec3& direction) const {
    return isBox ? CastAtBox(*this, origin, direction) : CastAtSphere(*this, origin, direction);
}

} // namespace Engine
