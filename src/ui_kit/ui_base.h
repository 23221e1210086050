#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
class Toggle;
} // namespace Engine

namespace Halvora::UIv2 {

// Marks a view whose widgets are assigned from its template.
class IAssignable {
protected:
    ~IAssignable() = default;
};

// What the buttons and toggles of a view are wired to.
class IClickEventable {
public:
    virtual void OnButtonEvent(Button* button) = 0;
    virtual void OnToggleEvent(Toggle* toggle) = 0;

protected:
    ~IClickEventable() = default;
};

// The base of screens, popups, panels and list elements. Each derives from it through a binding class, `Name_Base`,
// that only declares public widget fields: BTN_ (Button), IMG_ (Image), TMP_ (Text), GO_ (GameObject), RTF_
// (RectTransform) and TF_ (Transform). The view overrides OnButtonEvent and compares the button with its BTN_ fields.
class UIBase : public Component, public IAssignable, public IClickEventable {
    DECLARE_COMPONENT(UIBase, Component)

public:
    void OnButtonEvent(Button* /*button*/) override {}
    void OnToggleEvent(Toggle* /*toggle*/) override {}

protected:
    // Whether the button closes the view: its close button, or its dimmer while it has none, so that a view whose
    // template lacks the close button can still be closed.
    static bool Closes(const Button* button, const Ref<Button>& close, const Ref<Button>& dimmer) {
        return button == close.Get() || (!close && button == dimmer.Get());
    }
};

} // namespace Halvora::UIv2

namespace Tavrel {
using Halvora::UIv2::UIBase;
}
