/*
 * Declares the popup for a single quest, with the linked parts in the base and the values that
 * Show remembers in the final class. Until Show has run, the defaults make a confirm close the
 * popup without completing anything.
 */
#pragma once

#include "ui_kit/progress/progress_view.h"
#include "ui_kit/ui_base.h"

namespace Tavrel::Quest {

class QuestInstance;

class QuestPopupView_Base : public UIBase {
    DECLARE_COMPONENT(QuestPopupView_Base, UIBase)

public:
    Ref<Button> BTN_BgBlack, BTN_Confirm, BTN_Close;
    Ref<Image> IMG_QuestIcon_Cond, IMG_QuestIcon_Reward, IMG_Guage, IMG_BtnFrame_Off, IMG_BtnFrame_On;
    Ref<Text> TMP_Title, TMP_CondCount, TMP_RewardCount, TMP_Content_Title, TMP_Content_Desc, TMP_Guage, TMP_Confirm;
};

// What one quest asks for and what it pays. Confirming an achieved quest completes it.
class QuestPopupView final : public QuestPopupView_Base {
    DECLARE_COMPONENT(QuestPopupView, QuestPopupView_Base)

public:
    void Show(const QuestInstance& instance);
    void Hide();
    void OnButtonEvent(Button* button) override;
    void Validate() const override;

private:
    Ref<Quindle::Common::UI::ProgressView> _progressView;

    // Copied by Show, so that the popup holds no reference to the instance between a show and a
    // tap.
    int _questID = -1;
    int _conditionValue = 10;
    bool _achieved = false;
};

} // namespace Tavrel::Quest

namespace Tavrel {
using Quest::QuestPopupView;
} // namespace Tavrel
