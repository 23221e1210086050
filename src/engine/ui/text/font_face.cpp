/*
 * Wraps SDL_ttf fonts for two uses: measuring at one large fixed size, with results in ems, and
 * rendering single glyphs at a requested pixel size. Both share one TTF_Font, whose size and
 * outline are mutable state, so each operation calls Select before it relies on them. Rendered
 * glyphs are cropped to their ink and described relative to the pen.
 */
#include "engine/ui/text/font_face.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>

namespace Engine {
namespace {

// Large enough that whole-pixel metrics are exact to a fraction of a percent.
constexpr int MEASURING_SIZE = 512;

struct GlyphBox {
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
};

GlyphBox BoxOf(TTF_Font* font, char32_t character) {
    GlyphBox box;
    TTF_GlyphMetrics32(font, character, &box.minX, &box.maxX, &box.minY, &box.maxY, &box.advance);
    return box;
}

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    // Rows are pitch bytes apart, which may exceed the width in pixels. The shift brings alpha to
    // the lowest byte and the cast drops the rest.
    return static_cast<std::uint8_t>(reinterpret_cast<const Uint32*>(row)[x] >> surface.format->Ashift);
}

SDL_Rect InkOf(const SDL_Surface& surface) {
    // The bounds start inside out; maxX still at -1 after the scan means there was no ink, and the
    // result is an empty rectangle. Both ends are inclusive, so columns 3 to 7 give a width of 5.
    int minX = surface.w, minY = surface.h, maxX = -1, maxY = -1;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (AlphaAt(surface, x, y) == 0)
                continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = y;
        }
    }
    return maxX < 0 ? SDL_Rect{} : SDL_Rect{minX, minY, maxX - minX + 1, maxY - minY + 1};
}

} // namespace

struct FontFace::Handle {
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font;
};

FontFace* FontFace::Open(const std::string& file) {
    static const bool ready = TTF_Init() == 0;
    static std::map<std::string, std::unique_ptr<FontFace>> faces;

    // A file that fails to open keeps its null entry, so later calls return null without trying
    // again.
    auto [entry, isNew] = faces.try_emplace(file);
    if (!isNew || !ready)
        return entry->second.get();
    if (TTF_Font* font = TTF_OpenFont(file.c_str(), MEASURING_SIZE)) {
        // Without hinting, glyph shapes keep their proportions across sizes, so the advances
        // measured at 512 suit the small renderings too.
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
        entry->second.reset(new FontFace(std::make_unique<Handle>(Handle{{font, &TTF_CloseFont}})));
    }
    return entry->second.get();
}

FontFace::FontFace(std::unique_ptr<Handle> handle) : _handle(std::move(handle)) {}

// Defined here because destroying the unique_ptr needs the complete Handle.
FontFace::~FontFace() = default;

// Skips SDL_ttf calls that would change nothing. The remembered values are right only while size
// and outline are set nowhere else.
void FontFace::Select(int pixelSize, int outline) {
    if (pixelSize != _pixelSize)
        TTF_SetFontSize(_handle->font.get(), _pixelSize = pixelSize);
    if (outline != _outline)
        TTF_SetFontOutline(_handle->font.get(), _outline = outline);
}

std::optional<float> FontFace::Advance(char32_t character) {
    if (!TTF_GlyphIsProvided32(_handle->font.get(), character))
        return std::nullopt;
    Select(MEASURING_SIZE, 0);
    const GlyphBox box = BoxOf(_handle->font.get(), character);
    // A space is rightly empty. For other characters an empty box counts as missing, which lets
    // Font::Find move on to the next face.
    if (character != U' ' && (box.maxX <= box.minX || box.maxY <= box.minY))
        return std::nullopt;
    return static_cast<float>(box.advance) / MEASURING_SIZE;
}

float FontFace::CapitalHeight() {
    Select(MEASURING_SIZE, 0);
    const GlyphBox box = BoxOf(_handle->font.get(), U'H');
    // Adding minY makes this twice the height of the letter's middle above the baseline, which is
    // what centring needs. An H from 10 to 370 gives 380/512, and its middle lies at 190.
    return static_cast<float>(box.maxY + box.minY) / MEASURING_SIZE;
}

GlyphBitmap FontFace::Rasterise(char32_t character, int pixelSize, int outline) {
    TTF_Font* font = _handle->font.get();

    // The rendered picture is a whole line high and grows where the glyph or its stroke overhangs the line.
    Select(pixelSize, 0);
    // Measured without the outline, which is then added to the pen position by hand. With ascent
    // 26, maxY 24 and outline 2, the pen is at row 28; ink from row 2 gives a top of 26, the
    // letter's 24 plus the stroke.
    const GlyphBox box = BoxOf(font, character);
    const int penX = std::max(0, -box.minX) + outline;
    const int penY = std::max(TTF_FontAscent(font), box.maxY) + outline;

    Select(pixelSize, outline);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(font, character, SDL_Color{255, 255, 255, 255}), &SDL_FreeSurface);
    if (!surface)
        return {};

    const SDL_Rect ink = InkOf(*surface);
    GlyphBitmap bitmap{ink.w, ink.h, ink.x - penX, penY - ink.y, {}};
    bitmap.coverage.reserve(static_cast<std::size_t>(ink.w) * static_cast<std::size_t>(ink.h));
    for (int y = 0; y < ink.h; ++y)
        for (int x = 0; x < ink.w; ++x)
            bitmap.coverage.push_back(AlphaAt(*surface, ink.x + x, ink.y + y));
    return bitmap;
}

} // namespace Engine
