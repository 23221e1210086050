#pragma once

#include "engine/core/ref.h"
#include "foundation/namespaces.h"

namespace Tavrel::Quest {

class MainQuestView;
class QuestInstance;
class QuestPanelViewList;
class QuestPopupView;

// The way to the three quest views of the HUD. It keeps one panel for each active quest, except the power-stone quest,
// which has the main-quest view instead. Before Init everything is refused with an error line.
class QuestViewManager {
public:
    static void Init(QuestPanelViewList* questPanelViesList, QuestPopupView* questPopupView,
                     MainQuestView* mainQuestView);
    static bool CheckInitialized();

    // Nothing for a quest that is not active.
    static void ShowQuestPopup(int questId);
    static void HideQuestPopup();
    static void ShowMainQuestClearPopup(int stoneIndex);
    static void AddQuestPanel(QuestInstance& instance);
    static void RemoveQuestPanel(QuestInstance& instance);

private:
    static inline Ref<QuestPanelViewList> _questPanelViewList;
    static inline Ref<QuestPopupView> _questPopupView;
    static inline Ref<MainQuestView> _mainQuestView;
    static inline bool _isInit = false;
};

} // namespace Tavrel::Quest

namespace Tavrel {
using Quest::QuestViewManager;
} // namespace Tavrel
