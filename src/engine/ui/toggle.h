#pragma once

#include "engine/ui/button.h"

namespace Engine {

// A button that flips between on and off, and shows its checkmark while on. Each change makes the calls that data wired
// to "_onValueChanged".
class Toggle : public Button {
    DECLARE_COMPONENT(Toggle, Button)

public:
    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);

    void RaiseClick() override;
    void Awake() override { ShowState(); }
    void Validate() const override;

private:
    void ShowState();

    bool _isOn = false;
    Ref<GameObject> _checkmark;
    MethodCalls _onValueChanged;
};

} // namespace Engine
