/*
 * Edits a line of text and shows it in a label. A static reference marks the field being edited: a
 * click sets it, and Update then takes typed text each frame until the edit ends.
 */
#include "engine/ui/input_field.h"

#include "engine/platform/input.h"
#include "engine/scene/define_component.h"
#include "engine/ui/pointer/hit_test.h"
#include "engine/ui/text.h"

namespace Engine {

namespace {

// In UTF-8, each byte of a character after its first has 10 as its top bits.
bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

} // namespace

DEFINE_COMPONENT(InputField, _text, _label, _onEndEdit)

void InputField::SetText(std::string text) {
    _text = std::move(text);
    ShowText();
}

void InputField::OnPointerClick(const PointerEvent& /*event*/) {
    SetEditing(true);
}

void InputField::OnEnable() {
    RectTransform::Of(GetGameObject());
    ShowText();
}

// An edit that ends this way does not make the end-edit calls.
void InputField::OnDisable() {
    if (IsEditing())
        SetEditing(false);
}

void InputField::Update() {
    if (!IsEditing())
        return;
    if (Input::WasKeyPressed(Key::Backspace))
        EraseLastCharacter();
    if (!Input::TypedText().empty())
        SetText(_text + std::string(Input::TypedText()));

    const bool pressedElsewhere =
        Input::WasPointerPressed() &&
        NearestHandler<IPointerHandler>(HitTest(Input::PointerPosition())) != &GetGameObject();
    if (pressedElsewhere || Input::WasKeyPressed(Key::Return) || Input::WasKeyPressed(Key::Escape)) {
        // Editing stops before the calls, so they find the field already at rest.
        SetEditing(false);
        _onEndEdit.Invoke(*this);
    }
}

void InputField::Validate() const {
    if (!_label)
        ReportProblem("it has no label to show its text in");
    _onEndEdit.Validate(*this);
}

void InputField::SetEditing(bool editing) {
    _editing = editing ? this : nullptr;
    Input::SetTextEntryOn(editing);
    ShowText();
}

void InputField::EraseLastCharacter() {
    // Searching backwards stops at the character's first byte. `base()` points one past it, so
    // `std::prev` makes the cut drop that byte too.
    const auto lead = std::find_if_not(_text.rbegin(), _text.rend(), ContinuesCharacter);
    if (lead != _text.rend())
        SetText({_text.begin(), std::prev(lead.base())});
}

void InputField::ShowText() {
    if (_label)
        _label->SetText(IsEditing() ? _text + "|" : _text);
}

} // namespace Engine
