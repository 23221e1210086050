#pragma once

#include "engine/render/texture.h"

namespace Engine {

class FontFace;

// A rasterised glyph: white, with its coverage as alpha. `offset` leads from the pen to its bottom left, in pixels.
struct GlyphPicture {
    Texture texture;
    glm::vec2 offset;
};

// Keeps every glyph that was ever drawn. Sizes come from a short ladder, so that neither resizing the window nor
// shrinking a text to fit makes the cache grow without end.
class GlyphCache {
public:
    // The size to rasterise at for glyphs shown this many pixels high: somewhat larger, so that they stay sharp between
    // pixels and while they bounce.
    static int RasterSize(float shownPixels);

    static const GlyphPicture& Get(FontFace& face, char32_t character, int rasterSize, int outline);
};

} // namespace Engine
