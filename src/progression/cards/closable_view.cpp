/*
 * Shows and hides a view, keeping its opener's callback until the closing.
 */
#include "progression/cards/closable_view.h"

#include "engine/scene/define_component.h"

namespace Tavrel::Cards {

DEFINE_COMPONENT(ClosableView)

void ClosableView::Open(Callback onClose) {
    SetObjectActive(true);
    if (onClose)
        OnClose.Add(this, std::move(onClose));
}

void ClosableView::Close() {
    SetObjectActive(false);
    // The event is emptied before it is raised, so a callback that reopens the view registers for
    // the next closing.
    std::exchange(OnClose, {}).Raise();
}

} // namespace Tavrel::Cards
