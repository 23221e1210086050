/*
 * Finds the device copy of a texture or makes one. Find tries the atlas page for pictures that do
 * not repeat and have no side above 512; Pack gets a cell from Page::Allocate and uploads it at
 * three mip levels. Cells are not freed singly: Empty forgets the whole page, and a countdown
 * keeps emptyings at least 120 frames apart. Other textures come from the _clamped and _repeating
 * caches. EndFrame has to run once a frame, as it moves the countdown on.
 */
#include "engine/render/device/texture_store.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int PAGE_SIDE = 2048;
constexpr int MAX_PACKED_SIDE = 512;
// A screen that needs more than the whole page must not have it packed afresh every frame.
constexpr int MIN_FRAMES_BETWEEN_EMPTYINGS = 120;
constexpr int PAGE_LEVELS = 3;
// Cells and their margins are whole pixels of the smallest level, so that neighbours never bleed into each other.
constexpr int GRID = 1 << (PAGE_LEVELS - 1);

// With a grid of 4, 13 becomes 16 and 16 stays 16.
int RoundUpToGrid(int length) {
    return (length + GRID - 1) / GRID * GRID;
}

// The texture set into a cell of the given size, its edge pixels drawn out to fill the margins.
std::vector<Pixel> CellPixels(const Texture& texture, glm::ivec2 size, int margin) {
    // A picture from a file is decoded in this copy, so that its pixels stay on the device alone.
    const Texture decoded = texture; // NOLINT(performance-unnecessary-copy-initialization)
    const auto source = decoded.Pixels();
    std::vector<Pixel> cell;
    cell.reserve(static_cast<std::size_t>(size.x) * size.y);
    for (int y = 0; y < size.y; ++y) {
        // Clamping repeats the edge pixels: with a margin of 4, rows 0 to 4 of the cell all read
        // row 0 of the picture. The space gained by rounding up is filled in the same way.
        const int row = std::clamp(y - margin, 0, texture.Height() - 1) * texture.Width();
        for (int x = 0; x < size.x; ++x)
            cell.push_back(source[row + std::clamp(x - margin, 0, texture.Width() - 1)].Premultiplied());
    }
    return cell;
}

// Both sides must be even, which cells on the grid are for the two halvings that Pack does. The +
// 2 rounds to nearest, so 1, 1, 2, 2 gives 2. Plain means are right because the pixels are
// premultiplied.
std::vector<Pixel> Halved(const std::vector<Pixel>& pixels, glm::ivec2 size) {
    std::vector<Pixel> half;
    half.reserve(pixels.size() / 4);
    for (int y = 0; y < size.y; y += 2) {
        for (int x = 0; x < size.x; x += 2) {
            const Pixel* low = &pixels[y * size.x + x];
            const Pixel* high = low + size.x;
            const auto mean = [&](std::uint8_t Pixel::* channel) {
                return static_cast<std::uint8_t>(
                    (low[0].*channel + low[1].*channel + high[0].*channel + high[1].*channel + 2) / 4);
            };
            half.push_back({mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)});
        }
    }
    return half;
}

void BindAndSetSampling(GLuint texture, GLint wrap) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace

TextureStore::Page::Page() {
    BindAndSetSampling(texture, GL_CLAMP_TO_EDGE);
    // Fixed storage is complete with just these three levels; the mipmap filter does not ask for
    // the smaller ones.
    glTexStorage2D(GL_TEXTURE_2D, PAGE_LEVELS, GL_RGBA8, PAGE_SIDE, PAGE_SIDE);
}

std::optional<glm::ivec2> TextureStore::Page::Allocate(glm::ivec2 size) {
    const auto suits = [&](const Shelf& shelf) {
        // A shelf may be up to half again as tall as the cell: a cell 40 high takes shelves from
        // 40 to 60. This bounds the waste above low cells.
        return shelf.height >= size.y && shelf.height <= size.y * 3 / 2 && shelf.usedWidth + size.x <= PAGE_SIDE;
    };
    auto shelf = std::ranges::find_if(shelves, suits);
    if (shelf == shelves.end()) {
        // A new shelf opens below the last one, with the height of the cell that needed it. Its
        // width is no concern, since a cell is at most 512 + 8 wide.
        const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (top + size.y > PAGE_SIDE)
            return std::nullopt;
        shelf = shelves.insert(shelves.end(), {top, size.y, 0});
    }
    shelf->usedWidth += size.x;
    return glm::ivec2(shelf->usedWidth - size.x, shelf->y);
}

TextureStore::Standalone::Standalone(const Texture& source, bool repeats) {
    BindAndSetSampling(texture, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // No margin is needed here, as the texture has no neighbours and its wrap mode deals with the
    // edges.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, source.Width(), source.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 CellPixels(source, {source.Width(), source.Height()}, 0).data());
    glGenerateMipmap(GL_TEXTURE_2D);
}

TextureStore::Place TextureStore::Find(const Texture& texture, bool repeats) {
    // Wrap modes act on a whole texture, so a repeating picture cannot live in a cell of the page.
    if (!repeats && std::max(texture.Width(), texture.Height()) <= MAX_PACKED_SIDE) {
        if (const auto entry = _packed.find(texture.ContentId()); entry != _packed.end())
            return entry->second;
        if (const std::optional<Place> place = Pack(texture))
            return _packed[texture.ContentId()] = *place;
        if (MayEmpty()) {
            Empty();
            if (const std::optional<Place> place = Pack(texture))
                return _packed[texture.ContentId()] = *place;
        }
        // Reached only while the countdown runs, since a cell this small fits an empty page.
        // EndFrame sees the flag and empties the page once it may.
        _isPageFull = true;
    }
    return {(repeats ? _repeating : _clamped).Get(texture.ContentId(), texture, repeats).texture};
}

std::optional<TextureStore::Place> TextureStore::Pack(const Texture& texture) {
    // A picture of 100 by 30 gets a cell of 108 by 40: 30 rounds up to 32, and each side has a
    // margin of 4.
    const glm::ivec2 size(RoundUpToGrid(texture.Width()) + 2 * GRID, RoundUpToGrid(texture.Height()) + 2 * GRID);
    const std::optional<glm::ivec2> corner = _page.Allocate(size);
    if (!corner)
        return std::nullopt;

    glBindTexture(GL_TEXTURE_2D, _page.texture);
    std::vector<Pixel> pixels = CellPixels(texture, size, GRID);
    for (int level = 0; level < PAGE_LEVELS; ++level) {
        if (level > 0)
            pixels = Halved(pixels, size >> (level - 1));
        // Corners and sizes are multiples of 4, so the shifts lose nothing at any level.
        glTexSubImage2D(GL_TEXTURE_2D, level, corner->x >> level, corner->y >> level, size.x >> level, size.y >> level,
                        GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    // The offset skips the margin, and the scale uses the picture's true size, so the filling is
    // not part of the place.
    return Place{_page.texture, glm::vec2(*corner + GRID) / float{PAGE_SIDE}, texture.Size() / float{PAGE_SIDE}};
}

void TextureStore::EndFrame() {
    _clamped.EndFrame();
    _repeating.EndFrame();
    _framesUntilMayEmpty = std::max(_framesUntilMayEmpty - 1, 0);
    if (_isPageFull && MayEmpty())
        Empty();
}

void TextureStore::Empty() {
    // The old pixels stay in the page until new cells overwrite them; only the records of where
    // things are go.
    _isPageFull = false;
    _framesUntilMayEmpty = MIN_FRAMES_BETWEEN_EMPTYINGS;
    _page.shelves.clear();
    _packed.clear();
    ++_emptyings;
}

} // namespace Engine
