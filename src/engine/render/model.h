#pragma once

#include "engine/core/asset.h"
#include "engine/render/bounds.h"
#include "engine/render/content_id.h"

#include <glm/ext/vector_int4_sized.hpp>
#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Packed as the device reads it, because the world has half a million of them.
struct ModelVertex {
    glm::vec3 position{0.0f};
    glm::i8vec4 normal{0, 127, 0, 0};
    glm::u8vec4 color{255};              // the square root of the linear colour, which keeps dark tones apart
    std::array<std::uint8_t, 2> bones{}; // into Model::bones
    std::uint8_t secondWeight = 0;       // out of 255; the first bone has the rest

    // A direction of any length.
    void SetNormal(glm::vec3 direction);
    // Alpha 1 is lit by the scene, alpha 0 glows by itself.
    void SetColor(glm::vec4 linear);
};

// Where a joint is in its parent's space.
struct JointPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    glm::mat4 Matrix() const;
};

// A node of the model's hierarchy. A parent always comes before its children.
struct Joint {
    std::string name;
    int parent = -1;
    JointPose rest;
};

// A joint that vertices follow.
struct Bone {
    int joint = 0;
    glm::mat4 inverseBind{1.0f};
};

// The keys of one property of one joint. Times rise and there is one value to a time: x, y, z for a position or a
// scale, and x, y, z, w for a rotation.
struct JointTrack {
    enum class Property { Position, Rotation, Scale };

    int joint = 0;
    Property property = Property::Position;
    bool stepped = false; // hold each key instead of blending to the next
    std::vector<float> times;
    std::vector<glm::vec4> values;
};

struct ModelClip {
    std::string name;
    float duration = 0.0f;
    std::vector<JointTrack> tracks;
};

// A glTF file as plain data in the game's left-handed space: all its meshes merged into one list of triangles, its
// nodes as joints, and its animations as clips. Cross(b - a, c - a) of a triangle points outward. Nothing here
// touches the graphics device; the renderer uploads a model when it first draws it.
struct Model {
    static constexpr std::string_view EXTENSIONS[] = {".glb"};
    static constexpr int MAX_BONES = 32;

    std::vector<ModelVertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
    std::vector<Joint> joints;
    std::vector<Bone> bones; // empty for a model that does not move
    std::vector<ModelClip> clips;
    std::uint64_t contentId = NewContentId();

    // Logs one error and gives null for a file that cannot be used.
    static Asset<Model> FromFile(const std::string& path, const std::string& file);

    bool IsSkinned() const { return !bones.empty(); }
    // -1 when there is no joint of that name.
    int FindJoint(std::string_view name) const;
    const ModelClip* FindClip(std::string_view name) const;
};

} // namespace Engine
