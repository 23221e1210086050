#pragma once

#include "engine/ui/layout/layout_controller.h"

namespace Engine {

// Sizes its rectangle to the text or the layout group on the same object, along the chosen axes.
class ContentSizeFitter final : public LayoutController {
    DECLARE_COMPONENT(ContentSizeFitter, LayoutController)

public:
    void Fit();
    void Validate() const override;

private:
    bool _horizontal = false;
    bool _vertical = false;
};

} // namespace Engine
