/*
 * The view places the toast and sets its canvas order, and leaves the look and the animation to
 * the item view. Placing, font and showing need both references and are skipped when one is
 * missing.
 */
#include "ui_kit/overlays/simple_toast_message_view.h"

#include "engine/scene/define_component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Halvora::Util::STM {

DEFINE_COMPONENT(SimpleToastMessageView, _rtfAlign, _itemView)

void SimpleToastMessageView::Init(Vec2 posOffset, const Asset<Sprite>& bgSprite, Color bgColor,
                                  const Asset<Font>& fontAsset, const Asset<TextMaterial>& fontMaterial) {
    if (!IsComplete())
        return;
    // The first position is kept so that another Init does not add to a place already moved: from
    // 10, an offset of 5 gives 15 each time, not 20 the second time.
    if (!_orgAlignPos)
        _orgAlignPos = _rtfAlign->AnchoredPosition();
    _rtfAlign->SetAnchoredPosition(*_orgAlignPos + posOffset);
    _itemView->Init(bgSprite, bgColor, fontAsset, fontMaterial);
}

void SimpleToastMessageView::SetSortingOrder(int order) {
    if (auto* canvas = GetComponent<Canvas>())
        canvas->SetSortingOrder(order);
}

void SimpleToastMessageView::SetFont(const Asset<Font>& fontAsset, const Asset<TextMaterial>& fontMaterial) {
    if (IsComplete())
        _itemView->SetFont(fontAsset, fontMaterial);
}

void SimpleToastMessageView::Show(std::string_view message, std::function<void()> doneCallback) {
    // An incomplete view drops the callback without calling it.
    if (IsComplete())
        _itemView->Show(message, std::move(doneCallback));
}

bool SimpleToastMessageView::IsComplete() const {
    if (_rtfAlign && _itemView)
        return true;
    ReportProblem("it needs its alignment rectangle and its item view");
    return false;
}

} // namespace Halvora::Util::STM
