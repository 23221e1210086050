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
    // What shows of the covers, in screen pixels, worked out once a frame: on the screen, inside the masks above them,
    // at their own scale of 1.
    static std::span<const Rect> Rects();
    // The first of them that the rectangle overlaps, or null.
    static const Rect* Overlapping(const Rect& rect);
    struct Spot {
        Vec2 at; // the lower left corner
        bool isClear = false;
    };
    // The place nearest to the rectangle where one of its size lies on the screen and keeps the margin from every
    // cover; where there is none, the place where the covers hide least of it.
    static Spot NearestClearSpot(const Rect& rect, Vec2 screen, float margin);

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
