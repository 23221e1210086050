/*
 * Draws one active quest on the HUD and handles the taps on its two buttons. Init copies the
 * quest's id and target count, after which RefreshProgression needs only a number and the buttons
 * look the quest up in QuestManager by that id. Completion latches: once the panel shows it,
 * further progress is ignored until the next Init.
 */
#include "guidance/quests/views/quest_panel_view.h"

#include "common/sound/sound_manager.h"
#include "engine/scene/define_component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "guidance/quests/quest_manager.h"
#include "guidance/quests/views/quest_view_manager.h"
#include "statics/records/ally_data.h"

#include <fmt/format.h>

namespace Tavrel::Quest {
namespace {

constexpr Color FADED{1, 1, 1, 0.5F};

// The condition parameter is read as an ally id only for Ally_Get quests. When no such ally
// exists, the icon of the condition type is used, as for the other quests.
Asset<Sprite> IconOf(const QuestInstance& instance) {
    const auto* ally = instance.Condition_Type() == E_GlobalEventType::Ally_Get
                           ? Halvora::Statics::AllyData::Get(instance.Condition_Param())
                           : nullptr;
    return ally ? Resources::Load<Sprite>("ArcadeWorld/EnemyFace/" + ally->IconSprite) : instance.ConditionTypeIcon();
}

} // namespace

DEFINE_COMPONENT(QuestPanelView_Base, BTN_Progress, BTN_Complete, GO_Frame_Completed, IMG_Guage, IMG_QuestIcon,
                 IMG_Check, RTF_RewardSpreadPoint, TMP_Desc, TMP_Guage, TMP_Completed_Mission, TMP_Complete_Desc,
                 TMP_Completed_Reward)
DEFINE_COMPONENT(QuestPanelView, _progressView)

void QuestPanelView::Validate() const {
    ReportMissingParts({"_progressView", "BTN_Progress", "BTN_Complete", "GO_Frame_Completed", "IMG_QuestIcon",
                        "IMG_Check", "RTF_RewardSpreadPoint", "TMP_Desc", "TMP_Complete_Desc"});
}

void QuestPanelView::Init(const QuestInstance& instance) {
    _conditionValue = instance.Condition_Count();
    _questId = instance.ID();
    if (instance.Quest_Type() == E_QuestType::Main)
        _orderPriority = Quest::OrderPriority::Mid_Priority;
    else if (instance.Quest_Type() == E_QuestType::Sub)
        _orderPriority = Quest::OrderPriority::Bottom_Priority;

    // A part that the data lacks is left out; the panel can still be claimed.
    _isCompleted = false;
    const std::string description = instance.GetDescText_FilledWithConditions();
    if (Text* text = Linked(TMP_Desc, "TMP_Desc"))
        text->SetText(description);
    if (Text* text = Linked(TMP_Complete_Desc, "TMP_Complete_Desc"))
        text->SetText(description);
    if (Image* icon = Linked(IMG_QuestIcon, "IMG_QuestIcon"))
        icon->SetSprite(IconOf(instance));
    // Clears the completed look that a reused panel may still carry. It has to precede
    // RefreshProgression, which may complete the panel at once for a quest that is already
    // achieved.
    ShowCompleted(false);
    RefreshProgression(instance.Progression());
}

void QuestPanelView::RefreshProgression(int progression) {
    if (_isCompleted)
        return;
    // Tested before the division, so a target of 0 at progression 0 completes instead of dividing
    // by zero. With a target of 10, a progression of 9 gives 0.9 and 9/10, while 10 or more
    // completes.
    if (progression >= _conditionValue)
        return SetCompleted();
    if (!Linked(_progressView, "_progressView"))
        return;
    _progressView->SetProgress(static_cast<float>(progression) / static_cast<float>(_conditionValue));
    _progressView->SetText(fmt::format("{0}/{1}", progression, _conditionValue));
}

void QuestPanelView::SetCompleted() {
    ShowCompleted(true);
}

// Works in both directions, so the same call sets up a fresh panel and marks an achieved one. The
// icon fades to half opacity when completed and returns to full white otherwise.
void QuestPanelView::ShowCompleted(bool isCompleted) {
    _isCompleted = isCompleted;
    if (GameObject* frame = Linked(GO_Frame_Completed, "GO_Frame_Completed"))
        frame->SetActive(isCompleted);
    if (Image* check = Linked(IMG_Check, "IMG_Check"))
        check->SetObjectActive(isCompleted);
    if (IMG_QuestIcon)
        IMG_QuestIcon->SetColor(isCompleted ? FADED : COLOR_WHITE);
}

Vec3 QuestPanelView::RewardSpreadPos() const {
    // Falls back to the panel's own position, so a reward still has a starting point without the
    // linked one.
    return RTF_RewardSpreadPoint ? RTF_RewardSpreadPoint->Position() : GetTransform().Position();
}

void QuestPanelView::OnButtonEvent(Button* button) {
    // The sounds play only when the manager accepts the completion; a refused one leaves the panel
    // as it is.
    if (button == BTN_Complete && QuestManager::TryCompleteQuest(_questId, RewardSpreadPos())) {
        SoundManager::PlaySfx("UI_Done");
        SoundManager::PlaySfx("UI_Page");
    } else if (button == BTN_Progress) {
        const auto instance = QuestManager::GetActiveQuestInstance(_questId);
        // The quest's monsters are tried first. The popup is the answer for quests that have none
        // to show, and it ignores an id that is no longer active.
        if (!instance || !QuestManager::FocusOnMonsters(*instance))
            QuestViewManager::ShowQuestPopup(_questId);
    }
}

} // namespace Tavrel::Quest
