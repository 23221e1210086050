#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Halvora::UI::Util {

// Marks a widget of the HUD as drawn over the labels that follow things in the world, such as the units' bars. Those
// labels ask what the shown covers hide, and make way or hide themselves rather than peek out from under one.
class HudCover final : public Component {
    DECLARE_COMPONENT(HudCover, Component)

public:
    // The rectangles of the covers that show, in screen pixels, worked out once a frame.
    static std::span<const Rect> Rects();
    // The first of them that the rectangle overlaps, or null.
    static const Rect* Overlapping(const Rect& rect);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

private:
    static inline std::vector<HudCover*> _enabled;
    static inline std::vector<Rect> _rects;
    static inline std::int64_t _rectsFrame = -1;
};

} // namespace Halvora::UI::Util

namespace Tavrel {
using Halvora::UI::Util::HudCover;
} // namespace Tavrel
