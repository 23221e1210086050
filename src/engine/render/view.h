#pragma once

#include "engine/render/frustum.h"

namespace Engine {

// What a camera sees in one frame.
struct View {
    glm::mat4 viewProjection;
    Frustum frustum;
    glm::vec3 position, right, up, forward;

    float DepthOf(const glm::vec3& point) const { return glm::dot(point - position, forward); }
};

} // namespace Engine
