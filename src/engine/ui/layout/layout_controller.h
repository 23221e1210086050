#pragma once

#include "engine/scene/component.h"

namespace Engine {

// The base of layout groups and size fitters. The enabled ones are applied once a frame, before drawing, so nobody has
// to tell them that a child has changed; applying one that is already satisfied changes nothing.
class LayoutController : public Component {
    DECLARE_COMPONENT(LayoutController, Component)

public:
    static void ApplyAll();

    void OnEnable() override;
    void OnDisable() override;

private:
    ListSlot _slot;
};

// Applies the object's fitter and group at once, and those of the children that it arranges. Works while inactive.
void RebuildLayout(GameObject& object);

} // namespace Engine
