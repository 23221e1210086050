#pragma once

#include "engine/scene/component.h"

namespace Engine {

// A body that brushes enabled SpringReactors aside.
class SpringEffector final : public Component {
    DECLARE_COMPONENT(SpringEffector, Component)

public:
    // The sum of the pushes on a point, along the ground: each is 1 long at its effector's middle and 0 at its radius.
    static Vec3 PushAt(Vec3 point);

    void OnEnable() override;
    void OnDisable() override;

private:
    float _radius = 1;

    ListSlot _slot;
};

// Makes a plant springy: its object leans about its origin and ducks away from effectors, and wobbles back upright
// after they have passed. Disabled, it feels no effector; it still comes to rest, and then costs nothing.
class SpringReactor final : public Component {
    DECLARE_COMPONENT(SpringReactor, Component)

public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Validate() const override;

private:
    Routine Co_Bounce();
    void Advance(float seconds);
    bool IsAtRest() const;
    void Settle();
    void Show();

    float _leanDegrees = 50; // under a full push
    float _squash = 0.35F;   // the share of its height that it loses then
    float _frequency = 2.6F; // swings a second
    float _damping = 0.18F;  // 1 returns without swinging

    Quat _restRotation = QUAT_IDENTITY;
    Vec3 _restScale = VEC_ONE;
    Vec3 _lean;
    Vec3 _leanVelocity;
    RoutineHandle _bounce;
};

} // namespace Engine
