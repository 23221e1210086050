#pragma once

#include "save_data/status/ally_status.h"
#include "ui_kit/ui_base.h"

namespace Tavrel::UI {

class FirstTimeCapturedPopup_Base : public UIBase {
    DECLARE_COMPONENT(FirstTimeCapturedPopup_Base, UIBase)

public:
    Ref<Image> IMG_FaceIcon;
};

// Shows the face of a monster caught for the first time, and goes away by itself.
class FirstTimeCapturedPopup final : public FirstTimeCapturedPopup_Base {
    DECLARE_COMPONENT(FirstTimeCapturedPopup, FirstTimeCapturedPopup_Base)

public:
    static constexpr float SHOW_SECONDS = 3;

    void Show(const AllyStatus& newAllyStatus);
    void Hide();
    bool IsShow() const { return _isShow; }
    void SetIsShow(bool isShow) { _isShow = isShow; }
    void Validate() const override;

private:
    bool _isShow = false;
};

} // namespace Tavrel::UI

namespace Tavrel {
using UI::FirstTimeCapturedPopup;
} // namespace Tavrel
