/*
 * Declares the HUD panel of a single quest, split into a base with the linked interface parts and
 * a final class with the state. Init has to run before the other calls mean anything, and runs
 * again whenever the panel is reused for another quest.
 */
#pragma once

#include "engine/core/event.h"
#include "ui_kit/progress/legacy_progress_view.h"
#include "ui_kit/ui_base.h"

namespace Tavrel::Quest {

class QuestInstance;

// Top_Priority is what a panel starts with; Init assigns the middle value to Main quests and the
// bottom one to Sub quests.
enum class OrderPriority { Top_Priority = 0, Mid_Priority = 1, Bottom_Priority = 2 };

class QuestPanelView_Base : public UIBase {
    DECLARE_COMPONENT(QuestPanelView_Base, UIBase)

public:
    Ref<Button> BTN_Progress, BTN_Complete;
    Ref<GameObject> GO_Frame_Completed;
    Ref<Image> IMG_Guage, IMG_QuestIcon, IMG_Check;
    Ref<RectTransform> RTF_RewardSpreadPoint;
    Ref<Text> TMP_Desc, TMP_Guage, TMP_Completed_Mission, TMP_Complete_Desc, TMP_Completed_Reward;
};

// One active quest on the HUD. A tap shows where to go or what to do, and completes the quest once it is achieved.
class QuestPanelView final : public QuestPanelView_Base {
    DECLARE_COMPONENT(QuestPanelView, QuestPanelView_Base)

public:
    Event<> OnComplete;

    void Init(const QuestInstance& instance);
    // Has no effect once the panel is completed, until Init resets it.
    void RefreshProgression(int progression);
    void SetCompleted();
    void OnButtonEvent(Button* button) override;
    void Validate() const override;

    Quest::OrderPriority OrderPriority() const { return _orderPriority; }
    Vec3 RewardSpreadPos() const;
    bool IsCompleted() const { return _isCompleted; }
    int QuestID() const { return _questId; }

private:
    void ShowCompleted(bool isCompleted);

    Ref<Quindle::Common::Legacy::ProgressView> _progressView;

    Quest::OrderPriority _orderPriority = Quest::OrderPriority::Top_Priority;
    int _questId = -1;
    // The target count, replaced by Init; progress at or above it completes the panel.
    int _conditionValue = 10;
    bool _isCompleted = false;
};

} // namespace Tavrel::Quest

namespace Tavrel {
using Quest::QuestPanelView;
} // namespace Tavrel
