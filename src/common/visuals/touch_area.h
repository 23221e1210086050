#pragma once

#include "engine/ui/text.h"
#include "foundation/namespaces.h"

namespace Tavrel::Common {

// A text with nothing to say: it draws nothing, and catches the pointer over its rectangle.
class TouchArea final : public Text {
    DECLARE_COMPONENT(TouchArea, Text)

public:
    TouchArea() { SetRaycastTarget(true); }
};

} // namespace Tavrel::Common

namespace Tavrel {
using Common::TouchArea;
} // namespace Tavrel
