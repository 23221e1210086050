/*
 * Looks up a joint by name among the model renderers of the parents, puts the socket in the list
 * that Animation keeps, and copies the joint's position, rotation and scale onto the object's own
 * transform. The renderer and joint index are found on enabling and used by each Follow after
 * that. Awake has to store the object's own scale first, since Follow multiplies from it.
 */
#include "engine/animation/bone_socket.h"

#include "engine/animation/animation.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/define_component.h"

#include <fmt/format.h>

namespace Engine {
namespace {

// The nearest model above the object that has the joint.
std::pair<MeshRenderer*, int> FindJoint(const GameObject& object, std::string_view name) {
    // Starts at the parent, so a renderer on the socket's own object is passed over.
    for (const GameObject* above = object.Parent(); above; above = above->Parent()) {
        auto* renderer = above->GetComponent<MeshRenderer>();
        const int joint = renderer && renderer->GetModel() ? renderer->GetModel()->FindJoint(name) : -1;
        if (joint >= 0)
            return {renderer, joint};
    }
    return {nullptr, -1};
}

} // namespace

DEFINE_COMPONENT(BoneSocket, _bone, _offset, _rotation)

void BoneSocket::Awake() {
    _ownScale = GetTransform().LocalScale();
}

void BoneSocket::OnEnable() {
    std::tie(_renderer, _joint) = FindJoint(GetGameObject(), _bone);
    if (!_renderer)
        return Validate();
    Animation::Sockets().Add(*this, _slot);
    Follow();
}

void BoneSocket::OnDisable() {
    Animation::Sockets().Remove(_slot);
}

void BoneSocket::Validate() const {
    if (!FindJoint(GetGameObject(), _bone).first)
        ReportProblem(fmt::format("no model above it has a joint \"{}\"", _bone));
}

void BoneSocket::Follow() {
    if (!_renderer)
        return;
    const Mat4 joint = _renderer->JointMatrix(_joint);
    // Columns 1 and 2 are the joint's y and z axes in the model's space, and their lengths are its
    // scale.
    const Vec3 up = joint[1];
    const Vec3 forward = joint[2];
    const Vec3 position = joint * Vec4(_offset, 1);
    const Quat rotation = LookRotation(forward, up) * _rotation;

    Transform& transform = GetTransform();
    const Transform& model = _renderer->GetTransform();
    // Starts from the stored scale, not the present one; otherwise a joint scaled by 2 would
    // double the object again on each call.
    transform.SetLocalScale(_ownScale * Vec3(glm::length(Vec3(joint[0])), glm::length(up), glm::length(forward)));
    // For a direct child the model's space is its local space; deeper down the values have to go
    // through world space.
    if (transform.Parent() == &model) {
        transform.SetLocalPosition(position);
        transform.SetLocalRotation(rotation);
    } else {
        transform.SetPosition(model.TransformPoint(position));
        transform.SetRotation(model.Rotation() * rotation);
    }
}

} // namespace Engine
