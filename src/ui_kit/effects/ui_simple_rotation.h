#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Halvora::UI {

// Spins its object, anticlockwise at a positive number of degrees a second.
class UISimpleRotation final : public Component {
    DECLARE_COMPONENT(UISimpleRotation, Component)

public:
    float RotationSpeed() const { return _rotationSpeed; }
    void SetRotationSpeed(float speed) { _rotationSpeed = speed; }

    void Update() override;

private:
    float _rotationSpeed = 0;
    float _rot = 0;
};

} // namespace Halvora::UI
