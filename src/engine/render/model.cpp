#include "engine/render/model.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/render/gltf_reader.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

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
