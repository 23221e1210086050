/*
 * Packs normals and colours into the bytes of a vertex, loads models through ReadGltf, and looks
 * up joints and clips by name, where the first match wins.
 */
#include "engine/render/model.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/render/gltf_reader.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

void ModelVertex::SetNormal(glm::vec3 direction) {
    const float length = glm::length(direction);
    // A zero or non-finite direction leaves the normal as it was, which avoids dividing by zero.
    if (length > 0.0f && std::isfinite(length))
        normal = glm::vec4(direction * (127.0f / length), 0.0f);
}

void ModelVertex::SetColor(glm::vec4 linear) {
    const glm::vec4 bounded = glm::clamp(linear, 0.0f, 1.0f);
    // Conversion to bytes truncates, so the half rounds: linear 0.25 has the root 0.5 and is
    // stored as 128. Alpha stays linear.
    color = glm::vec4(glm::sqrt(glm::vec3(bounded)), bounded.a) * 255.0f + 0.5f;
}

glm::mat4 JointPose::Matrix() const {
    return ComposeMatrix(position, rotation, scale);
}

Asset<Model> Model::FromFile(const std::string& /*path*/, const std::string& file) {
    try {
        return std::make_shared<Model>(ReadGltf(file));
    } catch (const std::exception& error) {
        Log::Error("{}: {}", file, error.what());
        return nullptr;
    }
}

int Model::FindJoint(std::string_view name) const {
    const auto found = std::ranges::find(joints, name, &Joint::name);
    return found == joints.end() ? -1 : static_cast<int>(found - joints.begin());
}

const ModelClip* Model::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &ModelClip::name);
    return found == clips.end() ? nullptr : &*found;
}

} // namespace Engine
