#pragma once

#include "engine/core/event.h"
#include "ui_kit/ui_base.h"

#include <functional>

namespace Tavrel::Cards {

// A screen or popup that tells whoever opened it when it has closed.
class ClosableView : public UIBase {
    DECLARE_COMPONENT(ClosableView, UIBase)

public:
    using Callback = std::function<void()>;

    // Raised once, and then emptied.
    Event<> OnClose;

protected:
    void Open(Callback onClose);
    // It is inactive by the time its callbacks run, so that one which closes every open screen passes it over.
    void Close();
};

} // namespace Tavrel::Cards

namespace Tavrel {
using Cards::ClosableView;
} // namespace Tavrel
