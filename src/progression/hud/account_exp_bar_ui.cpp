/*
 * Shows the account level and how far the bar has filled towards the next one. Init hands the
 * cheat buttons to CheatMono and then draws through UpdateExp, which can be called again whenever
 * the values change.
 */
#include "progression/hud/account_exp_bar_ui.h"

#include "engine/scene/define_component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/build_setting.h"
#include "guidance/cheat_mono.h"
#include "progression/hud/amount_bar.h"
#include "statics/statics_helper.h"

namespace Tavrel::UI {

using Halvora::Statics::StaticsHelper;

DEFINE_COMPONENT(AccountExpBarUI_Base, BTN_Cheat, BTN_Cheat2, TMP_Level)
DEFINE_COMPONENT(AccountExpBarUI, _progressBar)

void AccountExpBarUI::Validate() const {
    ReportMissingParts({"_progressBar", "TMP_Level"});
}

void AccountExpBarUI::Init(int curExp, int curLevel) {
    CheatMono::KeepForDevelopment(BTN_Cheat);
    CheatMono::KeepForDevelopment(BTN_Cheat2);
    UpdateExp(curExp, curLevel);
}

void AccountExpBarUI::UpdateExp(int curExp, int curLevel) {
    // The label and the bar are used unchecked below, so this test has to come first.
    if (!IsWhole())
        return;
    TMP_Level->SetText(std::to_string(curLevel));
    // 50 of 200 fills a quarter of the bar. At the highest level no requirement is looked up, and
    // the bar is simply full.
    if (curLevel < StaticsHelper::PlayerMaxLevel())
        return ShowAmount(*_progressBar, curExp, StaticsHelper::GetTotalRequireExp_CurLevel(curLevel));
    _progressBar->SetProgress(1);
    _progressBar->SetText("Max");
}

void AccountExpBarUI::OnButtonEvent(Button* button) {
    constexpr int CHEAT_AMOUNT = 1000;
    if (!Halvora::BuildTools::BuildSetting::IS_DEV())
        return;
    if (button == BTN_Cheat)
        CheatMono::AddResources(CHEAT_AMOUNT);
    else if (button == BTN_Cheat2)
        CheatMono::EquipTestWeapon();
}

} // namespace Tavrel::UI
