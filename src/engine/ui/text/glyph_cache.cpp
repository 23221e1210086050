/*
 * Rasterises a glyph on first request and keeps it as a texture under its face, character, raster
 * size and outline. Callers first turn a shown size into one from the ladder with RasterSize, then
 * ask Get for the picture.
 */
#include "engine/ui/text/glyph_cache.h"

#include "engine/ui/text/font_face.h"

#include <map>
#include <tuple>

namespace Engine {
namespace {

// Must stay ascending, since RasterSize takes the first that is large enough: 24 shown pixels need
// 30 and get 32. Beyond the ladder the largest is stretched.
constexpr int RASTER_SIZES[] = {16, 24, 32, 48, 64, 96, 128, 192};
constexpr float OVERSAMPLING = 1.25F;
// Transparent pixels round a glyph, so that its edge fades out inside its quad.
constexpr int MARGIN = 1;

GlyphPicture PictureOf(const GlyphBitmap& bitmap) {
    const int width = bitmap.width + 2 * MARGIN;
    const int height = bitmap.height + 2 * MARGIN;
    // The empty pixels are white too, so that filtering at the edge does not blend in a dark
    // fringe.
    std::vector<Pixel> pixels(static_cast<std::size_t>(width * height), Pixel{255, 255, 255, 0});
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            pixels[(height - 1 - MARGIN - y) * width + MARGIN + x].a = bitmap.coverage[y * bitmap.width + x];
    return {Texture(width, height, std::move(pixels)), {bitmap.left - MARGIN, bitmap.top - bitmap.height - MARGIN}};
}

} // namespace

int GlyphCache::RasterSize(float shownPixels) {
    for (const int size : RASTER_SIZES)
        if (static_cast<float>(size) >= shownPixels * OVERSAMPLING)
            return size;
    return *std::rbegin(RASTER_SIZES);
}

const GlyphPicture& GlyphCache::Get(FontFace& face, char32_t character, int rasterSize, int outline) {
    // Map nodes do not move and nothing is erased, so returned references and texture addresses
    // kept by a mesh stay valid as the cache grows.
    static std::map<std::tuple<const FontFace*, char32_t, int, int>, GlyphPicture> pictures;

    const std::tuple key{&face, character, rasterSize, outline};
    auto found = pictures.find(key);
    if (found == pictures.end())
        found = pictures.emplace(key, PictureOf(face.Rasterise(character, rasterSize, outline))).first;
    return found->second;
}

} // namespace Engine
