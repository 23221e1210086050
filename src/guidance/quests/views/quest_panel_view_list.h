#pragma once

#include "ui_kit/ui_base.h"

#include <map>

namespace Tavrel::Quest {

class QuestInstance;
class QuestPanelView;

class QuestPanelViewList_Base : public UIBase {
    DECLARE_COMPONENT(QuestPanelViewList_Base, UIBase)
};

// The column of quest panels, ordered by quest id. Panels are made on demand and used again.
class QuestPanelViewList final : public QuestPanelViewList_Base {
    DECLARE_COMPONENT(QuestPanelViewList, QuestPanelViewList_Base)

public:
    static constexpr std::string_view QUEST_PANEL_PATH = "Quest/UI/QuestPanelView";

    void Start() override;
    void Validate() const override;

    // These give null when the panel's template is missing.
    QuestPanelView* AddPanel(QuestInstance& instance);
    QuestPanelView* GetPanelFromPool();

    void RemovePanel(QuestInstance& instance);
    void ReturnPanelToPool(QuestPanelView& panel);
    QuestPanelView* GetPanel(int id) const;

private:
    bool LoadPanelResource();

    Ref<RectTransform> _questPanelViewContainerRect;
    Ref<Transform> _questPanelViewContainer;
    Ref<QuestPanelView> _questPanelResource;

    std::vector<Ref<QuestPanelView>> _questPanelViewPool;
    std::map<int, Ref<QuestPanelView>> _viewDict;
};

} // namespace Tavrel::Quest

namespace Tavrel {
using Quest::QuestPanelViewList;
} // namespace Tavrel
