/*
 * Opens the address only when the click comes from the button set in _button and the address is
 * not empty.
 */
#include "ui_kit/simple_open_url_btn.h"

#include "engine/platform/application.h"
#include "engine/scene/define_component.h"
#include "engine/ui/button.h"

namespace Halvora::UIv2 {

DEFINE_COMPONENT(SimpleOpenURLBtn, _url, _button, OnClickButton_OpenUrlEvent)

void SimpleOpenURLBtn::OnClickButton_OpenUrlEvent(Button* button) {
    if (_button == button && !_url.empty())
        Application::OpenUrl(_url);
}

} // namespace Halvora::UIv2
