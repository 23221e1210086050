/*
 * Flips a stored state on click, updating the checkmark before the wired calls run so that they
 * see the new state.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/define_component.h"

namespace Engine {

DEFINE_COMPONENT(Toggle, _isOn, _checkmark, _onValueChanged)

void Toggle::SetOn(bool isOn) {
    if (std::exchange(_isOn, isOn) == isOn)
        return;
    ShowState();
    _onValueChanged.Invoke(*this);
}

void Toggle::RaiseClick() {
    // Changing the state first lets whatever the button's click triggers read the new value.
    SetOn(!_isOn);
    Button::RaiseClick();
}

void Toggle::Validate() const {
    Button::Validate();
    _onValueChanged.Validate(*this);
}

void Toggle::ShowState() {
    if (_checkmark)
        _checkmark->SetActive(_isOn);
}

} // namespace Engine
