/*
 * Fits a rectangle to the screen's safe area through its anchors. LateUpdate looks for a change of
 * screen size or safe area, and the stamps make Fit run once after each change. Anchors are shares
 * of the parent, so the parent must span the screen for the edges to line up.
 */
#include "ui_kit/widgets/safe_area_fitter.h"

#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/scene/define_component.h"
#include "engine/ui/rect_transform.h"

template <>
struct Engine::Codec<Halvora::UI::Util::SafeAreaFitter::AreaType> {
    using AreaType = Halvora::UI::Util::SafeAreaFitter::AreaType;

    // Edges are bit flags, so a list such as Left and Top is joined into one value. An empty list
    // counts no edge, and the rectangle then spans its whole parent.
    static void Read(const DataNode& node, AreaType& edges) {
        if (!node.IsList())
            return ReadEnum(node, edges);
        int bits = 0;
        node.ForEachItem([&](const DataNode& item) { bits |= static_cast<int>(ReadAs<AreaType>(item)); });
        edges = static_cast<AreaType>(bits);
    }
};

namespace Halvora::UI::Util {

DEFINE_COMPONENT(SafeAreaFitter, isOuter, type)

void SafeAreaFitter::Awake() {
    rectTransform = GetComponent<RectTransform>();
}

void SafeAreaFitter::LateUpdate() {
    const double stamp = Time::UnscaledNow();
    if (stamp > stampUpdate)
        CheckScreen(stamp);
    // CheckScreen moves stampCalc forward only on a change; until then the last fit still holds.
    if (stampSet >= stampCalc)
        return;
    stampSet = stamp;
    if (rectTransform)
        Fit();
}

void SafeAreaFitter::CheckScreen(double stamp) {
    stampUpdate = stamp;
    const Vec2 size = Screen::Size();
    if (Screen::SafeArea() == safeArea && size == Vec2(width, height))
        return;
    safeArea = Screen::SafeArea();
    width = size.x;
    height = size.y;
    stampCalc = stamp;
    ratioMin = safeArea.min / size;
    ratioMax = safeArea.Max() / size;
}

void SafeAreaFitter::Fit() {
    const Vec2 across = Span(0, AreaType::Left, AreaType::Right);
    const Vec2 up = Span(1, AreaType::Bottom, AreaType::Top);
    rectTransform->SetAnchors({across[0], up[0]}, {across[1], up[1]});
}

Vec2 SafeAreaFitter::Span(int axis, AreaType lowerEdge, AreaType upperEdge) const {
    const auto counts = [this](AreaType edge) { return (static_cast<int>(type) & static_cast<int>(edge)) != 0; };
    const bool lower = counts(lowerEdge);
    const bool upper = counts(upperEdge);
    // With one edge counted, outer means the strip outside the safe area. If that area ends at
    // 0.95 of the height, Top alone gives 0.95 to 1 when outer, and 0 to 0.95 otherwise. With both
    // edges or neither, outer changes nothing.
    if (isOuter && lower != upper)
        return lower ? Vec2(0, ratioMin[axis]) : Vec2(ratioMax[axis], 1);
    return {lower ? ratioMin[axis] : 0, upper ? ratioMax[axis] : 1};
}

} // namespace Halvora::UI::Util
