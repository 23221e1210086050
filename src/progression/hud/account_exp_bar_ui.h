#pragma once

#include "ui_kit/progress/progress_view.h"
#include "ui_kit/ui_base.h"

namespace Tavrel::UI {

class AccountExpBarUI_Base : public UIBase {
    DECLARE_COMPONENT(AccountExpBarUI_Base, UIBase)

public:
    Ref<Button> BTN_Cheat, BTN_Cheat2;
    Ref<Text> TMP_Level;
};

// The account's level and the experience gained within it. Its two hidden buttons act only in a development build.
class AccountExpBarUI final : public AccountExpBarUI_Base {
    DECLARE_COMPONENT(AccountExpBarUI, AccountExpBarUI_Base)

public:
    void Init(int curExp, int curLevel);
    void UpdateExp(int curExp, int curLevel);
    void OnButtonEvent(Button* button) override;
    void Validate() const override;

private:
    Ref<Quindle::Common::UI::ProgressView> _progressBar;
};

} // namespace Tavrel::UI

namespace Tavrel {
using UI::AccountExpBarUI;
} // namespace Tavrel
