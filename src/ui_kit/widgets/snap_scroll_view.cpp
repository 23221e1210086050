/*
 * Keeps a list of normalised positions, one per item, and slides the view to one of them when it
 * slows down or when its owner asks. After Init, each reported move of the view reaches
 * SnapWhenSlow, which starts Co_Snap unless a drag or a slide is under way; GoItemPos starts
 * Co_GoItemPos instead. Both routines move the view through Co_Slide, and StopSliding runs first,
 * so that a new slide replaces the old one. Init must come before ResetItemNormals, which works
 * from the sizes measured there.
 */
#include "ui_kit/widgets/snap_scroll_view.h"

#include "engine/core/time.h"
#include "engine/scene/define_component.h"
#include "engine/ui/layout/layout_group.h"

namespace Halvora::UI {

namespace {

constexpr float MOVE_SECONDS = 0.25F;
// In normalised position.
constexpr float REST_TOLERANCE = 1e-5F;

} // namespace

DEFINE_COMPONENT(SnapScrollView, HLG_Contents, RTF_Item, _curve, _snapLimitVelocity, _snapLimitDuration, _snapThreshold)

void SnapScrollView::Init() {
    if (_isInited)
        return;
    if (!RTF_Item)
        return ReportProblem("it has no item to measure");
    // Set only past the check, so a call without an item can be repeated later, while a second
    // good call does not subscribe twice.
    _isInited = true;
    _itemWidth = RTF_Item->SizeDelta().x;
    _padding = (Viewport().Width() - _itemWidth) * 0.5F;
    _spacing = HLG_Contents ? HLG_Contents->Spacing() : 0;
    OnValueChanged().Add(this, [this](Vec2) { SnapWhenSlow(); });
}

void SnapScrollView::ResetItemNormals() {
    _itemNormlas.clear();
    if (!Content())
        return;
    RebuildLayout(Content()->GetGameObject());
    const float width = Content()->Width();
    const float travel = width - Viewport().Width();
    const float stride = _itemWidth + _spacing;
    // With a viewport of 1000, items of 900, spacing 50 and content 2900 wide, the padding is 50,
    // the travel 1900 and the stride 950: the starts 0, 950 and 1900 give 0, 0.5 and 1, and 2850
    // ends the loop.
    for (float start = 0; start < width - _padding; start += stride) {
        _itemNormlas.push_back(start == 0 ? 0 : start / travel);
        // The first item is stored as 0 without a division. Going on would never end with a stride
        // of zero, and would divide by zero with no travel.
        if (stride <= 0 || travel <= 0)
            return;
    }
}

void SnapScrollView::GoItemPos(int itemIndex, bool immediate) {
    if (!HasItem(itemIndex))
        return;
    StopSliding();
    if (!immediate) {
        // The index changes only when this slide ends, so one that is stopped midway announces
        // nothing.
        _coMove = StartRoutine(Co_GoItemPos(itemIndex));
        return;
    }
    SetHorizontalNormalizedPosition(_itemNormlas[itemIndex]);
    SetItemIndex(itemIndex);
}

void SnapScrollView::SetItemIndex(int index) {
    // The new index is stored before the event, so a listener that asks ItemIndex gets it. There
    // is no range check here; HasItem guards the later uses.
    if (std::exchange(_itemIndex, index) != index)
        OnChangeItemIndexEvent.Raise(index);
}

// A press stops the coasting, and a mere tap would then leave the view between two items.
void SnapScrollView::OnPrepareDrag(const PointerEvent& event) {
    ScrollView::OnPrepareDrag(event);
    SnapWhenSlow();
}

void SnapScrollView::OnBeginDrag(const PointerEvent& event) {
    if (_dragLock)
        return;
    OnBeginScrollEvent.Raise();
    _isOnDrag = true;
    StopSliding();
    ScrollView::OnBeginDrag(event);
}

// A drag that began before the lock still has to end.
void SnapScrollView::OnEndDrag(const PointerEvent& event) {
    if (!std::exchange(_isOnDrag, false))
        return;
    ScrollView::OnEndDrag(event);
    // With a threshold of 10, a speed of 9 snaps here. At 500 the view coasts on until
    // SnapWhenSlow finds it at or below _snapLimitVelocity.
    if (Velocity().x >= -_snapThreshold && Velocity().x < _snapThreshold)
        StartSnap();
}

void SnapScrollView::OnDisable() {
    ScrollView::OnDisable();
    // A drag cut short by disabling would otherwise leave this set and keep SnapWhenSlow from ever
    // snapping.
    _isOnDrag = false;
}

void SnapScrollView::Validate() const {
    ScrollView::Validate();
    if (!RTF_Item)
        ReportProblem("it has no item to measure");
}

bool SnapScrollView::RestsOnItem() const {
    return HasItem(_itemIndex) && std::abs(HorizontalNormalizedPosition() - _itemNormlas[_itemIndex]) < REST_TOLERANCE;
}

// The view also hears of its own last move, a little later; resting on the item tells that apart.
void SnapScrollView::SnapWhenSlow() {
    if (_isOnDrag || _coSnap.IsRunning() || _coMove.IsRunning() || RestsOnItem())
        return;
    if (std::abs(Velocity().x) <= _snapLimitVelocity)
        StartSnap();
}

void SnapScrollView::StartSnap() {
    // Co_Snap dereferences the nearest entry, which an empty list does not have.
    if (_itemNormlas.empty())
        return;
    StopSliding();
    _coSnap = StartRoutine(Co_Snap());
}

void SnapScrollView::StopSliding() {
    _coSnap.Stop();
    _coMove.Stop();
}

Routine SnapScrollView::Co_Snap() {
    const float from = HorizontalNormalizedPosition();
    // From 0.6 among 0, 0.5 and 1 this picks item 1; of two equally near items, the earlier one
    // wins.
    const auto nearest = std::ranges::min_element(_itemNormlas, {}, [from](float at) { return std::abs(at - from); });
    const float to = *nearest;
    SetItemIndex(static_cast<int>(nearest - _itemNormlas.begin()));
    co_await Co_Slide(from, to, _snapLimitDuration);
    // Cleared before the event, so that a listener which calls GoItemPos does not stop the routine
    // that is calling it.
    _coSnap = {};
    OnEndedScrollEvent.Raise();
}

Routine SnapScrollView::Co_GoItemPos(int itemIndex) {
    const float from = HasItem(_itemIndex) ? _itemNormlas[_itemIndex] : HorizontalNormalizedPosition();
    co_await Co_Slide(from, _itemNormlas[itemIndex], MOVE_SECONDS);
    SetItemIndex(itemIndex);
}

Routine SnapScrollView::Co_Slide(float from, float to, float seconds) {
    for (float timer = 0; timer < seconds; timer += Time::DeltaTime()) {
        SetHorizontalNormalizedPosition(LerpUnclamped(from, to, _curve.Evaluate(timer / seconds)));
        co_await NextFrame();
    }
    // Frames seldom land on the exact end: at 0.1 a frame, a slide of 0.25 is drawn at 0, 0.1 and
    // 0.2. This line closes the gap, and is the whole move when the duration is zero.
    SetHorizontalNormalizedPosition(to);
}

} // namespace Halvora::UI
