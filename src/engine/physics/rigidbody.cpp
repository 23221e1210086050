/*
 * Moves and turns a non-kinematic object each frame from its velocities, with impulses and
 * optional gravity changing the linear one.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/time.h"
#include "engine/scene/define_component.h"

namespace Engine {

DEFINE_COMPONENT(Rigidbody, isKinematic, useGravity, mass)

void Rigidbody::AddImpulse(Vec3 impulse) {
    // An impulse of 6 on a mass of 2 adds 3 to the velocity; a mass of 0 or less would divide
    // badly and is ignored.
    if (!isKinematic && mass > 0)
        velocity += impulse / mass;
}

void Rigidbody::Update() {
    constexpr Vec3 GRAVITY{0, -9.81F, 0};
    if (isKinematic)
        return;

    const float deltaTime = Time::DeltaTime();
    if (useGravity)
        velocity += GRAVITY * deltaTime;
    // The position uses the velocity that gravity has just changed: from rest, a 0.1 second frame
    // gives -0.981 and moves the object -0.0981. The turn is multiplied on the left so that it is
    // about the world's axes.
    Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + velocity * deltaTime);
    transform.SetRotation(FromEuler(angularVelocity * deltaTime) * transform.Rotation());
}

void Rigidbody::Validate() const {
    if (mass <= 0)
        ReportProblem("needs a mass above 0");
}

} // namespace Engine
