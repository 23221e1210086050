#pragma once

#include "ui_kit/ui_base.h"

#include <cstdint>
#include <map>
#include <optional>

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
    void OnDestroy() override;
    void Validate() const override;

    // What the shown panels cover, in screen pixels, or nothing when none shows. They are drawn over the world's
    // HUDs, so a boss's bar keeps out of it.
    static std::optional<Rect> CoveredRect();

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

    // Every boss's bar asks in the same frame, after the panels have been laid out.
    std::int64_t _coveredFrame = -1;
    std::optional<Rect> _covered;

    static inline Ref<QuestPanelViewList> _shown;
};

} // namespace Tavrel::Quest

namespace Tavrel {
using Quest::QuestPanelViewList;
} // namespace Tavrel
