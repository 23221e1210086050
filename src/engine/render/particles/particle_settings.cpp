/*
 * Reads value ranges from data, with their ends in either order, and finds the frame of a sprite
 * sheet for a moment of a particle's life.
 */
#include "engine/render/particles/particle_settings.h"

#include "engine/core/codec.h"

namespace Engine {

void FloatRange::Read(const DataNode& node) {
    const Vec2 ends = ReadAs<Vec2>(node);
    min = std::min(ends.x, ends.y);
    max = std::max(ends.x, ends.y);
}

Rect TextureSheet::FrameAt(float life) const {
    if (!IsEnabled())
        return {Vec2(0.0f), Vec2(1.0f)};
    const float progress = Repeat(frameOverTime.Evaluate(life) * static_cast<float>(cycles), 1.0f);
    const bool singleRow = mode == SheetMode::SingleRow;
    const int first = singleRow ? std::max(row, 0) * columns : 0;
    const int length = singleRow ? columns : columns * rows;
    // In a 4 by 2 sheet, row 1 at progress 0.5 gives 4 + 2 = 6: column 2, row 1. The remainder
    // wraps rows past the last.
    const int frame = (first + static_cast<int>(progress * static_cast<float>(length))) % (columns * rows);
    const Vec2 size = 1.0f / Vec2(columns, rows);
    return {Vec2(frame % columns, frame / columns) * size, size};
}

} // namespace Engine
