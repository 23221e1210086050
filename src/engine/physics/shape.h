#pragma once

#include "engine/core/math.h"

#include <optional>

namespace Engine {

// A collider's volume in world space: a sphere, or a box with axes of its own.
struct Shape {
    Vec3 center{};
    bool isBox = false;
    float radius = 0;
    Vec3 halfSize{};
    glm::mat3 axes{1};

    // Half the size of the upright box that holds the shape.
    Vec3 Reach() const;
    // Half the shape's least thickness.
    float InnerRadius() const;
    bool Overlaps(const Shape& other) const;

    struct Entry {
        float distance = 0;
        Vec3 normal{};
    };
    // Where a ray along the unit vector `direction` enters the shape; nothing for a ray that starts inside.
    std::optional<Entry> Cast(const Vec3& origin, const Vec3& direction) const;
};

} // namespace Engine
