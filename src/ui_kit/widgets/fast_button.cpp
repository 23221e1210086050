/*
 * Raises the click on press, after the base button has handled the press.
 */
#include "ui_kit/widgets/fast_button.h"

#include "engine/core/time.h"
#include "engine/scene/define_component.h"

namespace Halvora::UI {

namespace {

constexpr float DOUBLE_TAP_SECONDS = 0.5F;

} // namespace

DEFINE_COMPONENT(FastButton)

void FastButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    const auto now = static_cast<float>(Time::RealNow());
    // Dropped presses do not restart the wait: after a click, a press at 0.3 seconds is ignored
    // and one at 0.6 clicks.
    if (!AcceptsInput() || now - sec < DOUBLE_TAP_SECONDS)
        return;
    sec = now;
    RaiseClick();
}

} // namespace Halvora::UI
