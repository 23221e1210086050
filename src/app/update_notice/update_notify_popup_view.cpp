/*
 * Holds the caller's callback while the popup is open and turns a button press into one answer.
 */
#include "app/update_notice/update_notify_popup_view.h"

#include "engine/scene/define_component.h"
#include "engine/ui/button.h"

namespace Halvora::Core {

DEFINE_COMPONENT(UpdateNotifyPopupView, BTN_Update)

void UpdateNotifyPopupView::Show(UpdateNotifyHelper::Callback onCloseCallback) {
    _onClose = std::move(onCloseCallback);
    SetObjectActive(true);
}

void UpdateNotifyPopupView::Hide() {
    _onClose = nullptr;
    SetObjectActive(false);
}

void UpdateNotifyPopupView::OnButtonEvent(Button* button) {
    using enum UpdateNotifyHelper::EResult;
    // Taken out first because Hide clears _onClose; the callback then runs with the popup already
    // closed.
    const UpdateNotifyHelper::Callback onClose = std::move(_onClose);
    Hide();
    if (onClose)
        onClose(button == BTN_Update ? Update : NotNow);
}

} // namespace Halvora::Core
