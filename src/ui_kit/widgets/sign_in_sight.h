#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

#include <optional>

namespace Engine {
class CanvasGroup;
}

namespace Halvora::UI::Util {

// Keeps a sign in the world, a canvas that faces the camera, wholly inside the screen's sides while the point that it
// hangs over is on the screen: a caption wider than its object slides in rather than be cut at the edge, and one whose
// object is beyond a side is hidden while that side cuts it. It slides as far aside from a widget of the HUD, by less
// than half its width; while a widget still covers part of it, it fades, rather than mix its words with the widget's.
class SignInSight final : public Component {
    DECLARE_COMPONENT(SignInSight, Component)

public:
    void Awake() override;
    void LateUpdate() override;

private:
    // What its widgets cover, in the canvas's own units about its origin.
    std::optional<Rect> Reach() const;
    // Shows it unless it is cut at the screen's side or a widget covers part of it.
    void FadeUnder(const Rect& shown, bool isCut);

    Ref<CanvasGroup> _fade;
    std::optional<Vec3> _restPosition;
    bool _moved = false;
};

} // namespace Halvora::UI::Util

namespace Tavrel {
using Halvora::UI::Util::SignInSight;
} // namespace Tavrel
