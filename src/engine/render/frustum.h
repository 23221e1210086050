#pragma once

#include "engine/render/bounds.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <array>

namespace Engine {

// The space that a camera sees, as six planes that face inward.
class Frustum {
public:
    // With a model's matrix multiplied in, the planes are in that model's space.
    explicit Frustum(const glm::mat4& viewProjection) {
        const glm::mat4 rows = glm::transpose(viewProjection);
        for (int i = 0; i < 6; ++i) {
            const glm::vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
            _planes[i] = plane / glm::length(glm::vec3(plane));
        }
    }

    bool Touches(const glm::vec3& center, float radius) const {
        return std::ranges::all_of(_planes, [&](const glm::vec4& plane) { return Distance(plane, center) >= -radius; });
    }

    bool Touches(const Bounds& box) const {
        const glm::vec3 center = box.Center();
        const glm::vec3 extents = box.Extents();
        return std::ranges::all_of(_planes, [&](const glm::vec4& plane) {
            return Distance(plane, center) >= -glm::dot(glm::abs(glm::vec3(plane)), extents);
        });
    }

private:
    static float Distance(const glm::vec4& plane, const glm::vec3& point) {
        return glm::dot(glm::vec3(plane), point) + plane.w;
    }

    std::array<glm::vec4, 6> _planes{};
};

} // namespace Engine
