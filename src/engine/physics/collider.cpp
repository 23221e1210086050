/*
 * Turns sphere and box components into world shapes and tells Physics when they come, go or
 * change. Each setter stores its value and then goes through MarkReshaped, which gets a listed
 * collider placed anew.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/physics/shape.h"
#include "engine/scene/define_component.h"

namespace Engine {

DEFINE_COMPONENT(Collider, _isTrigger, _center)
DEFINE_COMPONENT(SphereCollider, _radius)
DEFINE_COMPONENT(BoxCollider, _size)

void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    MarkReshaped();
}

// A listed collider is placed again at the next step, whether or not its object moves.
void Collider::MarkReshaped() {
    _placedAtChange = 0;
    // The change first counts in the step after those already begun: with StepsBegun() at 7 this
    // stores 8, and AppearedThisStep holds only while the count stands at 8.
    _appearsInStep = Physics::StepsBegun() + 1;
    if (_slot.IsListed())
        GetTransform().Watch(Transform::Watcher::Physics);
}

bool Collider::AppearedThisStep() const {
    return _appearsInStep == Physics::StepsBegun();
}

void Collider::OnEnable() {
    Physics::Add(*this);
}

void Collider::OnDisable() {
    Physics::Remove(*this);
}

void Collider::OnLayerChanged() {
    if (_slot.IsListed())
        Physics::ListUnderLayer(*this);
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    MarkReshaped();
}

void SphereCollider::Validate() const {
    if (_radius <= 0)
        ReportProblem("its radius must be above 0");
}

Shape SphereCollider::WorldShape() const {
    // A mirrored object has negative scales, so their sizes are compared: radius 0.5 under scale
    // (1, -3, 2) gives 1.5.
    const Vec3 scale = glm::abs(GetTransform().WorldScale());
    return {.center = GetTransform().TransformPoint(Center()),
            .radius = std::abs(_radius) * std::max({scale.x, scale.y, scale.z})};
}

void BoxCollider::SetSize(Vec3 size) {
    _size = size;
    MarkReshaped();
}

void BoxCollider::Validate() const {
    if (std::min({_size.x, _size.y, _size.z}) <= 0)
        ReportProblem("its size must be above 0 along every axis");
}

Shape BoxCollider::WorldShape() const {
    const Transform& transform = GetTransform();
    // Scale goes into the half size alone and the axes carry only the turn: size (2, 1, 1) under
    // scale (-3, 1, 1) gives half size (3, 0.5, 0.5).
    return {.center = transform.TransformPoint(Center()),
            .isBox = true,
            .halfSize = glm::abs(_size * transform.WorldScale()) / 2.0F,
            .axes = glm::mat3_cast(transform.Rotation())};
}

} // namespace Engine
