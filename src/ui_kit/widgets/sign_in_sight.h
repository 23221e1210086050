#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

#include <optional>

namespace Halvora::UI::Util {

// Keeps a sign in the world, a canvas that faces the camera, wholly inside the screen's sides while the point that it
// hangs over is on the screen: a caption wider than its object slides in rather than be cut at the edge.
class SignInSight final : public Component {
    DECLARE_COMPONENT(SignInSight, Component)

public:
    void LateUpdate() override;

private:
    // How far the widgets reach to either side of the canvas's origin, in its own units.
    std::optional<Vec2> Reach() const;

    std::optional<Vec3> _restPosition;
    bool _moved = false;
};

} // namespace Halvora::UI::Util

namespace Tavrel {
using Halvora::UI::Util::SignInSight;
} // namespace Tavrel
