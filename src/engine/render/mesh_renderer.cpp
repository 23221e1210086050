/*
 * Keeps what drawing one copy of a model needs: its tint, its world box and its joint and bone
 * matrices. The pose and the box are cached and rebuilt only when asked for, the pose after
 * InvalidatePose has marked it stale, the box after the transform's change count has moved on.
 * SetModel resets both, since each is derived from the model.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/log.h"
#include "engine/scene/define_component.h"

namespace Engine {
namespace {

constexpr std::string_view BASE_COLOR = "_BaseColor";
constexpr std::string_view EMISSION_COLOR = "_EmissionColor";
constexpr std::string_view CUTOFF = "_Cutoff";

// How far a clip may carry a model outside its resting box, as a share of that box's half diagonal.
constexpr float POSE_ALLOWANCE = 0.6f;

bool Expect(bool known, std::string_view name) {
    if (!known)
        Log::Error("[Material] there is no such property: {}", name);
    return known;
}

} // namespace

Color Material::GetColor(std::string_view name) const {
    if (!Expect(name == BASE_COLOR || name == EMISSION_COLOR, name))
        return COLOR_CLEAR;
    // Expect has let only the two colour names through, so whatever is not the base colour is the
    // emission.
    return name == BASE_COLOR ? color : emission;
}

void Material::SetColor(std::string_view name, Color value) {
    if (Expect(name == BASE_COLOR || name == EMISSION_COLOR, name))
        (name == BASE_COLOR ? color : emission) = value;
}

float Material::GetFloat(std::string_view name) const {
    return Expect(name == CUTOFF, name) ? cutoff : 0.0f;
}

void Material::SetFloat(std::string_view name, float value) {
    if (Expect(name == CUTOFF, name))
        cutoff = value;
}

DEFINE_COMPONENT(MeshRenderer, model, color, emission, cutoff, outlineWidth, outlineColor, silhouette, shadow,
                 drainable)

ActiveList<MeshRenderer>& MeshRenderer::Enabled() {
    // Never destroyed, so a renderer disabled while the program's statics are torn down still
    // finds the list.
    [[clang::no_destroy]] static ActiveList<MeshRenderer> enabled;
    return enabled;
}

void MeshRenderer::SetModel(Asset<Model> value) {
    model = std::move(value);
    _boundsChangeCount = 0;
    InvalidatePose();
}

void MeshRenderer::SetPoseSource(PoseSource* source) {
    _poseSource = source;
    InvalidatePose();
}

Mat4 MeshRenderer::JointMatrix(int joint) {
    RefreshPose();
    // Without a model there are no matrices, so every index falls through to the identity.
    return joint >= 0 && joint < std::ssize(_jointMatrices) ? _jointMatrices[joint] : Mat4(1.0f);
}

const Bounds& MeshRenderer::WorldBounds() {
    const Transform& transform = GetTransform();
    if (!model || _boundsChangeCount == transform.ChangeCount())
        return _worldBounds;
    // Extents of length 2 widen a skinned model's box by 1.2 on every side.
    const float allowance = model->IsSkinned() ? glm::length(model->bounds.Extents()) * POSE_ALLOWANCE : 0.0f;
    Bounds box{model->bounds.min - allowance, model->bounds.max + allowance};
    box.Include({-shadow, 0.0f, -shadow});
    box.Include({shadow, 0.0f, shadow});
    _worldBounds = box.Transformed(transform.WorldMatrix());
    _boundsChangeCount = transform.ChangeCount();
    return _worldBounds;
}

std::span<const glm::mat3x4> MeshRenderer::BoneRows() {
    if (!model || !model->IsSkinned())
        return {};
    RefreshPose();
    _boneRows.clear();
    // The inverse bind takes a vertex into the joint's space and the joint matrix brings it back
    // posed. Transposing turns rows into columns, and the narrower type then drops the last.
    for (const Bone& bone : model->bones)
        _boneRows.emplace_back(glm::transpose(_jointMatrices[bone.joint] * bone.inverseBind));
    return _boneRows;
}

void MeshRenderer::RefreshPose() {
    // Cleared before sampling, so an InvalidatePose made by the source meanwhile holds for the
    // next read.
    if (!std::exchange(_poseIsStale, false))
        return;
    const auto joints = model ? std::span<const Joint>(model->joints) : std::span<const Joint>();
    _poses.resize(joints.size());
    _jointMatrices.resize(joints.size());
    // Starting from rest each time keeps joints that the source leaves alone from holding their
    // last pose.
    std::ranges::transform(joints, _poses.begin(), &Joint::rest);
    if (_poseSource)
        _poseSource->SamplePose(_poses);
    // Works in one pass because a parent's matrix is finished before its children need it.
    for (std::size_t i = 0; i < joints.size(); ++i)
        _jointMatrices[i] =
            joints[i].parent < 0 ? _poses[i].Matrix() : _jointMatrices[joints[i].parent] * _poses[i].Matrix();
}

void MeshRenderer::OnEnable() {
    Enabled().Add(*this, _slot);
}

void MeshRenderer::OnDisable() {
    Enabled().Remove(_slot);
}

} // namespace Engine
