#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Tavrel {

// Turns a prop about the vertical axis, from a random angle each time it is enabled.
class Spinner final : public Component {
    DECLARE_COMPONENT(Spinner, Component)

public:
    float Speed = 0; // turns a second

    void OnEnable() override;
    void Update() override;

private:
    float m_angle = 0;
};

} // namespace Tavrel
