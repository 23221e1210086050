#include "ui_kit/widgets/hud_cover.h"

#include "engine/core/time.h"
#include "engine/scene/define_component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Halvora::UI::Util {
namespace {

float OverlapArea(const Rect& a, const Rect& b) {
    const Vec2 span = glm::min(a.Max(), b.Max()) - glm::max(a.min, b.min);
    return std::max(span.x, 0.0F) * std::max(span.y, 0.0F);
}

// Where a length of that size begins to lie within the margin of both ends of the extent, or in its middle when it is
// too long for that.
float Within(float start, float size, float extent, float margin) {
    const float last = extent - margin - size;
    return last < margin ? (extent - size) / 2 : std::clamp(start, margin, last);
}

// Where the widget lies at its own scale of 1: one that pops in, its clip growing it from nothing, covers its place
// from the start.
Rect RestingRect(const RectTransform& rect) {
    const Rect world = rect.WorldRect();
    const RectTransform* parent = rect.ParentRect();
    if (!parent)
        return world;
    const Rect inParent = rect.RectInParent();
    const Vec2 a(parent->LocalToWorld(inParent.min));
    const Vec2 b(parent->LocalToWorld(inParent.Max()));
    return {glm::min(a, b), glm::abs(b - a)};
}

} // namespace

DEFINE_COMPONENT(HudCover)

std::span<const Rect> HudCover::Rects() {
    if (std::exchange(_rectsFrame, Time::FrameCount()) == Time::FrameCount())
        return _rects;
    _rects.clear();
    for (const HudCover* cover : _enabled)
        if (const RectTransform* rect = cover->GetComponent<RectTransform>();
            rect && cover->GetGameObject().IsActiveInHierarchy())
            if (const Rect shown = UiSystem::VisibleArea(cover->GetGameObject(), RestingRect(*rect));
                shown.size.x > 0 && shown.size.y > 0)
                _rects.push_back(shown);
    return _rects;
}

const Rect* HudCover::Overlapping(const Rect& rect) {
    const std::span<const Rect> covers = Rects();
    const auto found = std::ranges::find_if(covers, [&](const Rect& cover) { return cover.Overlaps(rect); });
    return found == covers.end() ? nullptr : &*found;
}

// The nearest clear place has each side at a side of the screen or of a cover, or where the rectangle is already.
HudCover::Spot HudCover::NearestClearSpot(const Rect& rect, Vec2 screen, float margin) {
    std::vector<Rect> kept;
    std::vector<float> lefts{rect.min.x, 0, screen.x};
    std::vector<float> bottoms{rect.min.y, 0, screen.y};
    for (const Rect& cover : Rects()) {
        kept.push_back({cover.min - margin, cover.size + 2 * margin});
        lefts.insert(lefts.end(), {kept.back().Max().x, kept.back().min.x - rect.size.x});
        bottoms.insert(bottoms.end(), {kept.back().Max().y, kept.back().min.y - rect.size.y});
    }
    Vec2 best = rect.min;
    float leastHidden = std::numeric_limits<float>::max();
    float nearest = std::numeric_limits<float>::max();
    for (const float left : lefts)
        for (const float bottom : bottoms) {
            const Vec2 at(Within(left, rect.size.x, screen.x, margin), Within(bottom, rect.size.y, screen.y, margin));
            float hidden = 0;
            for (const Rect& cover : kept)
                hidden += OverlapArea({at, rect.size}, cover);
            const float distance = glm::length(at - rect.min);
            if (hidden < leastHidden || (hidden == leastHidden && distance < nearest)) {
                best = at;
                leastHidden = hidden;
                nearest = distance;
            }
        }
    const bool fits = glm::all(glm::lessThanEqual(rect.size, screen - 2 * margin));
    return {best, fits && leastHidden == 0};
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
