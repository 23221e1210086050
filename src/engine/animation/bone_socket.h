#pragma once

#include "engine/scene/component.h"

namespace Engine {

class MeshRenderer;

// Makes its object follow the joint `bone` of the skinned model above it, at `offset` and `rotation` in the joint's
// space, and scale with it. An active socket has that model's pose worked out every frame, drawn or not: an anchor that
// need not sway is cheaper as a plain child.
class BoneSocket final : public Component {
    DECLARE_COMPONENT(BoneSocket, Component)

public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Validate() const override;

private:
    friend class Animation;

    void Follow();

    std::string _bone;
    Vec3 _offset;
    Quat _rotation = QUAT_IDENTITY;

    Vec3 _ownScale = VEC_ONE;
    Ref<MeshRenderer> _renderer;
    int _joint = -1;
    ListSlot _slot;
};

} // namespace Engine
