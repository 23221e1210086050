/*
 * Routes quest events and popup requests to the three HUD views. Init stores the views, adds
 * panels for the quests that are already active and then subscribes to QuestManager, whose events
 * keep the panels in step from there on. Power-stone quests get no panel and open the main-quest
 * view instead of the popup.
 */
#include "guidance/quests/views/quest_view_manager.h"

#include "engine/core/log.h"
#include "guidance/quests/quest_manager.h"
#include "guidance/quests/views/main_quest_view.h"
#include "guidance/quests/views/quest_panel_view_list.h"
#include "guidance/quests/views/quest_popup_view.h"

namespace Tavrel::Quest {
namespace {

// A null view is logged and leaves the slot as it was, which is why the other methods test each
// slot before use.
template <class View>
void Bind(Ref<View>& slot, View* view, std::string_view name, bool isShown) {
    if (!view)
        return Log::Error("[QuestViewManager.Init] {0} 에 null 값이 지정되었습니다!", name);
    slot = view;
    view->SetObjectActive(isShown);
}

bool IsStoneQuest(const QuestInstance& instance) {
    return instance.Quest_Type() == E_QuestType::MagicStone;
}

} // namespace

void QuestViewManager::Init(QuestPanelViewList* questPanelViesList, QuestPopupView* questPopupView,
                            MainQuestView* mainQuestView) {
    Bind(_questPanelViewList, questPanelViesList, "questPanelViesList", true);
    Bind(_questPopupView, questPopupView, "questPopupView", false);
    Bind(_mainQuestView, mainQuestView, "mainQuestView", false);
    // Sets the flag and keeps its former value. The flag has to be set before the loop, because
    // AddQuestPanel refuses to work without it.
    const bool isSubscribed = std::exchange(_isInit, true);

    // These quests were added before anyone here listened, so no event will announce them.
    for (const auto& [id, instance] : QuestManager::ActiveQuestInstanceList())
        AddQuestPanel(*instance);
    // A second Init must not subscribe again, or each event would be handled twice.
    if (isSubscribed)
        return;
    QuestManager::OnActiveQuestAdded.Add(&AddQuestPanel);
    QuestManager::OnActiveQuestRemoved.Add(&RemoveQuestPanel);
}

bool QuestViewManager::CheckInitialized() {
    if (!_isInit)
        Log::Error("[QuestViewManager.CheckInitialized] 매니저가 초기화 되지 않은 상태에서 호출했습니다!");
    return _isInit;
}

void QuestViewManager::ShowQuestPopup(int questId) {
    // The shared pointer keeps the instance alive while the view reads from it.
    const auto instance = CheckInitialized() ? QuestManager::GetActiveQuestInstance(questId) : nullptr;
    if (!instance)
        return;
    if (!IsStoneQuest(*instance) && _questPopupView)
        _questPopupView->Show(*instance);
    else if (IsStoneQuest(*instance) && _mainQuestView)
        _mainQuestView->Show();
}

void QuestViewManager::HideQuestPopup() {
    if (!CheckInitialized())
        return;
    // Only a visible view is hidden, since Hide also plays the closing sound and, for the popup,
    // may advance the tutorial.
    if (_mainQuestView && _mainQuestView->IsObjectActive())
        _mainQuestView->Hide();
    if (_questPopupView && _questPopupView->IsObjectActive())
        _questPopupView->Hide();
}

void QuestViewManager::ShowMainQuestClearPopup(int stoneIndex) {
    if (CheckInitialized() && _mainQuestView)
        _mainQuestView->ShowWithMainQuestClearFX(stoneIndex);
}

void QuestViewManager::AddQuestPanel(QuestInstance& instance) {
    if (!CheckInitialized())
        return;
    if (IsStoneQuest(instance))
        Log::Info("영혼석 타입의 퀘스트는 패널에 표시하지 않습니다.");
    else if (_questPanelViewList)
        _questPanelViewList->AddPanel(instance);
}

void QuestViewManager::RemoveQuestPanel(QuestInstance& instance) {
    // Mirrors AddQuestPanel: a power-stone quest never got a panel, so there is none to remove.
    if (CheckInitialized() && !IsStoneQuest(instance) && _questPanelViewList)
        _questPanelViewList->RemovePanel(instance);
}

} // namespace Tavrel::Quest
