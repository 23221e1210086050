/*
 * Shows one quest's condition, reward and progress, and lets the player complete it once achieved.
 * Show copies the id and the achieved state from the instance, and the buttons later act on those
 * copies through QuestManager. Hide also drives the first tutorial step, so closing the popup is
 * more than a visual change.
 */
#include "guidance/quests/views/quest_popup_view.h"

#include "common/sound/sound_manager.h"
#include "engine/scene/define_component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "guidance/quests/quest_manager.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "statics/records/quest_data.h"

#include <fmt/format.h>

namespace Tavrel::Quest {

DEFINE_COMPONENT(QuestPopupView_Base, BTN_BgBlack, BTN_Confirm, BTN_Close, IMG_QuestIcon_Cond, IMG_QuestIcon_Reward,
                 IMG_Guage, IMG_BtnFrame_Off, IMG_BtnFrame_On, TMP_Title, TMP_CondCount, TMP_RewardCount,
                 TMP_Content_Title, TMP_Content_Desc, TMP_Guage, TMP_Confirm)
DEFINE_COMPONENT(QuestPopupView, _progressView)

namespace {

// The experience star alone reads as nothing in particular; its amount says what it is.
std::string RewardCountText(const QuestInstance& instance) {
    // An amount of 50 reads 50 XP for experience and X50 for the other rewards.
    if (instance.Data().Reward_Type_Enum == E_ItemType::Exp)
        return fmt::format("{0} XP", instance.Reward_Count());
    return fmt::format("X{0}", instance.Reward_Count());
}

} // namespace

void QuestPopupView::Validate() const {
    ReportMissingParts({"_progressView", "BTN_Confirm", "IMG_QuestIcon_Cond", "IMG_QuestIcon_Reward", "TMP_CondCount",
                        "TMP_RewardCount", "TMP_Content_Title", "TMP_Content_Desc", "TMP_Confirm"});
}

void QuestPopupView::Show(const QuestInstance& instance) {
    if (!IsWhole())
        return;
    SetObjectActive(true);
    _questID = instance.ID();
    _conditionValue = instance.Condition_Count();
    // Taken once per Show, so the button's label and what a confirm does agree for as long as the
    // popup is open.
    _achieved = instance.IsAchieved();

    IMG_QuestIcon_Cond->SetSprite(instance.ConditionTypeIcon());
    IMG_QuestIcon_Reward->SetSprite(instance.RewardTypeIcon());
    TMP_CondCount->SetText(fmt::format("X{0}", _conditionValue));
    TMP_RewardCount->SetText(RewardCountText(instance));
    _progressView->SetProgress(instance.progressionRate());
    _progressView->SetText(fmt::format("{0}/{1}", instance.Progression(), _conditionValue));
    TMP_Content_Title->SetText(instance.Title());
    TMP_Content_Desc->SetText(instance.GetDescText_FilledWithConditions());
    TMP_Confirm->SetText(_achieved ? "Complete" : "OK");
    SoundManager::PlaySfx("UI_Page");
}

void QuestPopupView::Hide() {
    // Runs on every way of closing, including HideQuestPopup in the view manager. It asks for the
    // step from GameStarted to GetWood, and relies on _questID still naming the quest that was
    // shown.
    if (_questID == QuestManager::FIRST_QUEST)
        OnBoardingManager::ChangeStepIf(E_TutoProgress::GameStarted, E_TutoProgress::GetWood);
    SoundManager::PlaySfx("UI_Close");
    SetObjectActive(false);
}

void QuestPopupView::OnButtonEvent(Button* button) {
    // Completes before hiding, with the reward flying from its icon, or from the popup's own
    // position if there is no icon.
    if (button == BTN_Confirm && _achieved)
        QuestManager::TryCompleteQuest(_questID, IMG_QuestIcon_Reward
                                                     ? IMG_QuestIcon_Reward->GetRectTransform().Position()
                                                     : GetTransform().Position());
    // Confirm closes the popup in each case: for an unachieved quest it is a plain OK, and the
    // result of the completion is not consulted.
    if (button == BTN_Confirm || Closes(button, BTN_Close, BTN_BgBlack))
        Hide();
}

} // namespace Tavrel::Quest
