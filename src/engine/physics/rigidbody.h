#pragma once

#include "engine/scene/component.h"

namespace Engine {

// Lets its object fly and tumble freely unless it is kinematic. Nothing stops it: colliders only report.
class Rigidbody final : public Component {
    DECLARE_COMPONENT(Rigidbody, Component)

public:
    bool isKinematic = true;
    bool useGravity = false;
    float mass = 1;
    Vec3 velocity;
    Vec3 angularVelocity; // degrees a second about each of the world's axes

    void AddImpulse(Vec3 impulse);

    void Update() override;
    void Validate() const override;
};

} // namespace Engine
