#pragma once

#include "engine/render/model.h"

namespace Engine {

// What one copy of a model hands to the shaders. Colours are linear.
struct MeshInstance {
    glm::mat3x4 rows;    // the first three rows of its world matrix
    glm::vec4 baseColor; // alpha below 1 is see-through
    glm::vec3 emission;
    float cutoff;
    glm::vec3 outlineColor;
    float outlineWidth;
};

struct MeshDraw {
    const Model* model = nullptr;
    MeshInstance instance{};
    std::span<const glm::mat3x4> boneRows; // for each bone, the first three rows of its skinning matrix
    float depth = 0.0f;
    bool drained = false;       // touches a drained zone
    glm::vec4 silhouette{0.0f}; // as the display shows it; alpha 0 for none
};

// The lights of a frame. Directions point toward the light and colours are linear.
struct MeshLights {
    glm::vec4 keyDirection, keyColor, fillDirection, fillColor, skyColor, groundColor, rimColor;
};

// The circles of the radial mask that matter to a frame, each as x, z, radius and the width of its soft edge.
struct MaskCircles {
    static constexpr int MAX_OF_A_KIND = 4;
    static constexpr glm::vec4 NONE{1e6f, 1e6f, 0.0f, 1.0f};

    std::array<glm::vec4, MAX_OF_A_KIND> zones{NONE, NONE, NONE, NONE};
    std::array<glm::vec4, MAX_OF_A_KIND> lights{NONE, NONE, NONE, NONE};
    glm::vec4 drainedTint{1.0f}; // alpha is how much of its own colour drained land keeps
    glm::vec4 edgeColor{0.0f};
};

// Everything that the mesh pass draws in one frame.
struct MeshFrame {
    std::vector<MeshDraw> draws;
    MeshLights lights{};
    MaskCircles mask;
};

} // namespace Engine
