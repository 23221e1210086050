#pragma once

#include "engine/scene/component.h"

namespace Engine {

// Clips the widgets below its object to that object's rectangle, for the eye and for the pointer.
class RectMask final : public Component {
    DECLARE_COMPONENT(RectMask, Component)

public:
    // Left, bottom, right, top.
    Vec4 Padding() const { return _padding; }
    void SetPadding(Vec4 padding) { _padding = padding; }

    // What stays visible, in the object's own space.
    Rect Window() const;

private:
    Vec4 _padding{0};
};

} // namespace Engine
