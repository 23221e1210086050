#pragma once

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <limits>

namespace Engine {

// A box along the axes. It starts empty and grows round the points it is given.
struct Bounds {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};

    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Extents() const { return (max - min) * 0.5f; }

    void Include(const glm::vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    // The smallest box along the axes that holds this one after the transformation.
    Bounds Transformed(const glm::mat4& matrix) const {
        const glm::vec3 center = matrix * glm::vec4(Center(), 1.0f);
        const glm::vec3 half = Extents();
        const glm::vec3 reach =
            glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
        return {center - reach, center + reach};
    }
};

} // namespace Engine
