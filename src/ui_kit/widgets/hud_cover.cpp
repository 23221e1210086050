#include "ui_kit/widgets/hud_cover.h"

#include "engine/core/time.h"
#include "engine/scene/define_component.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <utility>

namespace Halvora::UI::Util {

DEFINE_COMPONENT(HudCover)

std::span<const Rect> HudCover::Rects() {
    if (std::exchange(_rectsFrame, Time::FrameCount()) == Time::FrameCount())
        return _rects;
    _rects.clear();
    for (const HudCover* cover : _enabled)
        if (cover->GetGameObject().IsActiveInHierarchy())
            if (const RectTransform* rect = cover->GetComponent<RectTransform>())
                _rects.push_back(rect->WorldRect());
    return _rects;
}

const Rect* HudCover::Overlapping(const Rect& rect) {
    const std::span<const Rect> covers = Rects();
    const auto found = std::ranges::find_if(covers, [&](const Rect& cover) { return cover.Overlaps(rect); });
    return found == covers.end() ? nullptr : &*found;
}

void HudCover::OnEnable() {
    if (std::ranges::find(_enabled, this) == _enabled.end())
        _enabled.push_back(this);
    _rectsFrame = -1;
}

void HudCover::OnDisable() {
    std::erase(_enabled, this);
    _rectsFrame = -1;
}

} // namespace Halvora::UI::Util
