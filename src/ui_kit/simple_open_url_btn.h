#pragma once

#include "ui_kit/ui_base.h"

namespace Halvora::UIv2 {

// Opens a web address when its button is clicked.
class SimpleOpenURLBtn final : public Component {
    DECLARE_COMPONENT(SimpleOpenURLBtn, Component)

public:
    void OnClickButton_OpenUrlEvent(Button* button);

private:
    std::string _url;
    Ref<Button> _button;
};

} // namespace Halvora::UIv2
