#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace Engine {

class TriangleBatch;

// A Button or a PointerTrigger that the player can see and press. Screen pixels, from the bottom left.
struct ReachableButton {
    Ref<GameObject> object;
    // What its masks and the screen's edges leave of its rectangle.
    Rect area;
    // Where a press reaches it: the centre of the area, unless something covers that.
    Vec2 point;
    bool interactable = true;
};

// The user interface's steps of a frame, and what can be asked about the screen as a whole.
class UiSystem {
public:
    // After Input::BeginFrame.
    static void DispatchPointer();
    // After the LateUpdate hooks.
    static void UpdateLayout();
    static void Draw(TriangleBatch& worldBatch, TriangleBatch& screenBatch);

    // Back to front. Tests many points: not for every frame.
    static std::vector<ReachableButton> ReachableButtons();
    // None when the object is no button, or is hidden, clipped away or wholly covered.
    static std::optional<ReachableButton> Reach(GameObject& object);
    // What the screen's edges and the masks above the widget leave of its rectangle, or of that area of the screen;
    // nothing under a group that has faded out.
    static Rect VisibleArea(GameObject& widget);
    static Rect VisibleArea(const GameObject& widget, const Rect& area);
};

} // namespace Engine
