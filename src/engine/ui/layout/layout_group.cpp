/*
 * Measures and arranges children in rows, columns and grids. Subclasses report the size of their
 * content, which serves both as the preferred size, once padding is added, and as the block that
 * is aligned within the inner rectangle. Children are then placed from that block's left or top
 * edge.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/scene/define_component.h"

namespace Engine {
namespace {

float LengthOf(int count, float each, float spacing) {
    // Spacing goes only between items: 3 of 100 with spacing 10 give 3 * 110 - 10 = 320.
    return count > 0 ? static_cast<float>(count) * (each + spacing) - spacing : 0;
}

} // namespace

DEFINE_COMPONENT(LayoutGroup, _padding, _alignment)

Rect LayoutGroup::InnerRect() const {
    return Inset(RectTransform::Of(GetGameObject()).LocalRect(), _padding);
}

Vec2 LayoutGroup::PreferredSize() const {
    // A negative inset grows the rectangle by the padding.
    return Inset({{}, ContentSize()}, -_padding).size;
}

int LayoutGroup::ChildCount() const {
    int count = 0;
    ForEachChild([&](const RectTransform&) { ++count; });
    return count;
}

DEFINE_COMPONENT(LinearLayoutGroup, _spacing, _stretch, _share)
DEFINE_COMPONENT(HorizontalLayoutGroup)
DEFINE_COMPONENT(VerticalLayoutGroup)

Vec2 LinearLayoutGroup::ContentSize() const {
    const int across = 1 - _axis;
    Vec2 total{0};
    float gap = 0;
    ForEachChild([&](const RectTransform& child) {
        const Vec2 size = child.Size();
        // The first child adds a gap of 0, and each later one adds the spacing.
        total[_axis] += std::exchange(gap, _spacing) + size[_axis];
        total[across] = std::max(total[across], size[across]);
    });
    return total;
}

void LinearLayoutGroup::SizeChildren() {
    if (!_stretch && !_share)
        return;
    const Vec2 room = InnerRect().size;
    // One extra spacing evens out the division: a room of 320 with spacing 10 and 3 children gives
    // 330 / 3 - 10 = 100. The maximum avoids dividing by zero.
    const float share = (room[_axis] + _spacing) / static_cast<float>(std::max(ChildCount(), 1)) - _spacing;
    ForEachChild([&](RectTransform& child) {
        Vec2 size = child.Size();
        if (_share)
            size[_axis] = share;
        if (_stretch)
            size[1 - _axis] = room[1 - _axis];
        child.SetSize(size);
    });
}

void LinearLayoutGroup::PlaceChildren() {
    const Rect inner = InnerRect();
    const Rect block = Align(ContentSize(), inner, AlignmentFraction());
    float passed = 0;
    ForEachChild([&](RectTransform& child) {
        Rect cell = Align(child.Size(), inner, AlignmentFraction());
        // Across the axis each child is aligned by itself; along it, rows advance from the left
        // and columns go down from the top, as y points up.
        cell.min[_axis] = _axis == 0 ? block.min.x + passed : block.Max().y - passed - cell.size.y;
        child.Cover(cell);
        passed += cell.size[_axis] + _spacing;
    });
}

DEFINE_COMPONENT(GridLayoutGroup, _cellSize, _spacing, _columns, _alignLastRow)

int GridLayoutGroup::Columns() const {
    if (_columns > 0)
        return _columns;
    constexpr float ROUNDING = 0.01F;
    const float step = std::max(_cellSize.x + _spacing.x, 1.0F);
    // The small addition keeps a float error from losing a column that fits exactly. The step is
    // at least 1, so the division holds for empty cells.
    return std::max(1, static_cast<int>((InnerRect().size.x + _spacing.x + ROUNDING) / step));
}

Vec2 GridLayoutGroup::ContentSize() const {
    const int columns = Columns();
    // Rounds up: 7 children in 3 columns take 3 rows.
    const int rows = (ChildCount() + columns - 1) / columns;
    return {LengthOf(columns, _cellSize.x, _spacing.x), LengthOf(rows, _cellSize.y, _spacing.y)};
}

void GridLayoutGroup::SizeChildren() {
    ForEachChild([&](RectTransform& child) { child.SetSize(_cellSize); });
}

void GridLayoutGroup::PlaceChildren() {
    const Rect block = Align(ContentSize(), InnerRect(), AlignmentFraction());
    const Vec2 step = _cellSize + _spacing;
    const int columns = Columns();
    const int count = ChildCount();
    int index = 0;
    ForEachChild([&](RectTransform& child) {
        const int row = index / columns;
        // With 7 children in 3 columns, the last row has 9 - 7 = 2 empty cells, and a fraction of
        // 0.5 moves it by one step. Full rows get 0.
        const int emptyCells = _alignLastRow ? std::max(0, (row + 1) * columns - count) : 0;
        const Vec2 cell = Vec2(index % columns, -row) + Vec2(emptyCells, 0) * AlignmentFraction();
        child.Cover({Vec2(block.min.x, block.Max().y - _cellSize.y) + cell * step, _cellSize});
        ++index;
    });
}

} // namespace Engine
