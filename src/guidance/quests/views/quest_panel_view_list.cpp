/*
 * Keeps the column of quest panels, making them from one template and pooling the removed ones.
 * AddPanel fills a panel, subscribes it to the quest's progress and files it under the quest's id;
 * RemovePanel undoes this and hands the panel back to the pool. The map's ascending ids decide the
 * order on screen.
 */
#include "guidance/quests/views/quest_panel_view_list.h"

#include "engine/core/log.h"
#include "engine/scene/define_component.h"
#include "engine/scene/templates.h"
#include "engine/ui/layout/layout_controller.h"
#include "engine/ui/rect_transform.h"
#include "guidance/quests/quest_instance.h"
#include "guidance/quests/views/quest_panel_view.h"

namespace Tavrel::Quest {

DEFINE_COMPONENT(QuestPanelViewList_Base)
DEFINE_COMPONENT(QuestPanelViewList, _questPanelViewContainerRect, _questPanelViewContainer, _questPanelResource)

void QuestPanelViewList::Start() {
    LoadPanelResource();
}

void QuestPanelViewList::Validate() const {
    if (!_questPanelViewContainerRect || !_questPanelViewContainer)
        ReportProblem("has no container for its panels");
}

// The panels of saved quests are asked for before the list starts.
bool QuestPanelViewList::LoadPanelResource() {
    // A loaded template is kept, while a failed load is tried again and logged on each later call.
    if (!_questPanelResource)
        _questPanelResource = Templates::TryLoad<QuestPanelView>(QUEST_PANEL_PATH);
    if (!_questPanelResource)
        Log::Error("QuestPanelView [{0}] 미션 패널의 프리팹이 없습니다.", QUEST_PANEL_PATH);
    return _questPanelResource != nullptr;
}

QuestPanelView* QuestPanelViewList::GetPanelFromPool() {
    // The template is needed only when the pool is empty.
    if (_questPanelViewPool.empty())
        return LoadPanelResource() ? &Instantiate(*_questPanelResource, _questPanelViewContainer.Get()) : nullptr;
    QuestPanelView* panel = _questPanelViewPool.back();
    _questPanelViewPool.pop_back();
    return panel;
}

void QuestPanelViewList::ReturnPanelToPool(QuestPanelView& panel) {
    _questPanelViewPool.emplace_back(&panel);
    // Moves the panel out of the container, so that a pooled one is no longer among the column's
    // children.
    panel.GetTransform().SetParent(&GetTransform(), false);
}

QuestPanelView* QuestPanelViewList::AddPanel(QuestInstance& instance) {
    QuestPanelView* panel = IsWhole() ? GetPanelFromPool() : nullptr;
    if (!panel)
        return nullptr;
    panel->GetTransform().SetParent(_questPanelViewContainer, false);
    panel->SetObjectActive(true);
    panel->Init(instance);
    // Subscribed after Init, which sets the target count that RefreshProgression compares with.
    instance.OnProgress.Add(panel, &QuestPanelView::RefreshProgression);
    _viewDict[instance.ID()] = panel;

    // Sending each panel to the end in ascending id order sorts them all: with 3 and 7 shown,
    // adding 5 gives 3, 5, 7.
    for (const auto& [id, shown] : _viewDict)
        shown->GetGameObject().SetAsLastSibling();
    RebuildLayout(_questPanelViewContainerRect->GetGameObject());
    return panel;
}

void QuestPanelViewList::RemovePanel(QuestInstance& instance) {
    QuestPanelView* panel = GetPanel(instance.ID());
    if (!panel)
        return;
    _viewDict.erase(instance.ID());
    // Without this the old quest's progress would go on redrawing the panel after it has been
    // reused for another quest.
    instance.OnProgress.RemoveAll(panel);
    panel->SetObjectActive(false);
    ReturnPanelToPool(*panel);
}

QuestPanelView* QuestPanelViewList::GetPanel(int id) const {
    const auto found = _viewDict.find(id);
    return found == _viewDict.end() ? nullptr : found->second.Get();
}

} // namespace Tavrel::Quest
