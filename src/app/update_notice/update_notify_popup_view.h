#pragma once

#include "app/update_notice/update_notify_helper.h"
#include "ui_kit/ui_base.h"

namespace Halvora::Core {

// The update notice as the game ships it. Every button but the one to update means "not now"; what an update takes is
// up to whoever asked.
class UpdateNotifyPopupView final : public UIv2::UIBase, public IUpdateNotifyPopupView {
    DECLARE_COMPONENT(UpdateNotifyPopupView, UIv2::UIBase)

public:
    void Show(UpdateNotifyHelper::Callback onCloseCallback) override;
    void Hide() override;
    void OnButtonEvent(Button* button) override;

private:
    Ref<Button> BTN_Update;

    UpdateNotifyHelper::Callback _onClose;
};

} // namespace Halvora::Core
