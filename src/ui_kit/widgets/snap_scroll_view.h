#pragma once

#include "engine/core/curve.h"
#include "engine/ui/scroll_view.h"
#include "foundation/namespaces.h"

namespace Engine {
class HorizontalLayoutGroup;
}

namespace Halvora::UI {

// A row of pages that comes to rest on the nearest one. Its owner calls Init once, and ResetItemNormals whenever the
// pages have changed; until then it scrolls freely.
class SnapScrollView final : public ScrollView {
    DECLARE_COMPONENT(SnapScrollView, ScrollView)

public:
    SnapScrollView() : ScrollView(true, false) {}

    Event<> OnBeginScrollEvent;
    // A snap has ended.
    Event<> OnEndedScrollEvent;
    Event<int> OnChangeItemIndexEvent;

    bool IsInited() const { return _isInited; }
    int ItemIndex() const { return _itemIndex; }
    int TotalItemCount() const { return static_cast<int>(_itemNormlas.size()); }
    bool DragLock() const { return _dragLock; }
    void SetDragLock(bool locked) { _dragLock = locked; }

    void Init();
    void ResetItemNormals();
    // An index that names no item is ignored.
    void GoItemPos(int itemIndex, bool immediate);
    // Announces the item without moving to it.
    void SetItemIndex(int index);

    void OnPrepareDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDisable() override;
    void Validate() const override;

private:
    bool HasItem(int index) const { return index >= 0 && index < TotalItemCount(); }
    bool RestsOnItem() const;
    void SnapWhenSlow();
    void StartSnap();
    void StopSliding();
    Routine Co_Snap();
    Routine Co_GoItemPos(int itemIndex);
    Routine Co_Slide(float from, float to, float seconds);

    Ref<HorizontalLayoutGroup> HLG_Contents;
    Ref<RectTransform> RTF_Item;
    AnimationCurve _curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // A coasting view snaps at or below this speed.
    float _snapLimitVelocity = 200;
    float _snapLimitDuration = 0.2F;
    // A drag let go below this speed snaps at once.
    float _snapThreshold = 10;

    float _itemWidth = 0;
    float _spacing = 0;
    float _padding = 0;
    // The normalised scroll position of each item.
    std::vector<float> _itemNormlas;
    int _itemIndex = 0;
    bool _isInited = false;
    bool _isOnDrag = false;
    bool _dragLock = false;
    RoutineHandle _coSnap;
    RoutineHandle _coMove;
};

} // namespace Halvora::UI
