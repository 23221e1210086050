#pragma once

#include "engine/ui/method_calls.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace Engine {

class Text;

// One line of text that the player types into a label after clicking it. Return, Escape or a press elsewhere ends the
// edit and makes the calls that data wired to "_onEndEdit".
class InputField final : public Component, public IPointerHandler {
    DECLARE_COMPONENT(InputField, Component)

public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    bool IsEditing() const { return _editing == this; }

    void OnPointerClick(const PointerEvent& event) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Validate() const override;

private:
    void SetEditing(bool editing);
    void EraseLastCharacter();
    void ShowText();

    static inline Ref<InputField> _editing;

    std::string _text;
    Ref<Text> _label;
    MethodCalls _onEndEdit;
};

} // namespace Engine
