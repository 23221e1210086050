#pragma once

#include "engine/ui/button.h"
#include "foundation/namespaces.h"

namespace Halvora::UI {

// A button that clicks when it is pressed instead of when it is let go, and not twice within half a second.
class FastButton final : public Button {
    DECLARE_COMPONENT(FastButton, Button)

public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& /*event*/) override {}

private:
    // The real time of the last click.
    float sec = 0;
};

} // namespace Halvora::UI
