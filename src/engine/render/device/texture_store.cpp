#include "engine/render/device/texture_store.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int PAGE_SIDE = 2048;
constexpr int MAX_PACKED_SIDE = 512;
constexpr std::size_t MAX_PAGES_KEPT = 2;
constexpr int PAGE_LEVELS = 3;
// Cells and their margins are whole pixels of the smallest level, so that neighbours never bleed into each other.
constexpr int GRID = 1 << (PAGE_LEVELS - 1);

int RoundUpToGrid(int length) {
    return (length + GRID - 1) / GRID * GRID;
}

// The texture set into a cell of the given size, its edge pixels drawn out to fill the margins.
std::vector<Pixel> CellPixels(const Texture& texture, glm::ivec2 size, int margin) {
    const auto source = texture.Pixels();
    std::vector<Pixel> cell;
    cell.reserve(static_cast<std::size_t>(size.x) * size.y);
    for (int y = 0; y < size.y; ++y) {
        const int row = std::clamp(y - margin, 0, texture.Height() - 1) * texture.Width();
        for (int x = 0; x < size.x; ++x)
            cell.push_back(source[row + std::clamp(x - margin, 0, texture.Width() - 1)].Premultiplied());
    }
    return cell;
}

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
    glTexStorage2D(GL_TEXTURE_2D, PAGE_LEVELS, GL_RGBA8, PAGE_SIDE, PAGE_SIDE);
}

std::optional<glm::ivec2> TextureStore::Page::Allocate(glm::ivec2 size) {
    const auto suits = [&](const Shelf& shelf) {
        return shelf.height >= size.y && shelf.height <= size.y * 3 / 2 && shelf.usedWidth + size.x <= PAGE_SIDE;
    };
    auto shelf = std::ranges::find_if(shelves, suits);
    if (shelf == shelves.end()) {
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
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, source.Width(), source.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 CellPixels(source, {source.Width(), source.Height()}, 0).data());
    glGenerateMipmap(GL_TEXTURE_2D);
}

TextureStore::Place TextureStore::Find(const Texture& texture, bool repeats) {
    if (repeats || std::max(texture.Width(), texture.Height()) > MAX_PACKED_SIDE)
        return {(repeats ? _repeating : _clamped).Get(texture.ContentId(), texture, repeats).texture};
    const auto [entry, isNew] = _packed.try_emplace(texture.ContentId());
    if (isNew)
        entry->second = Pack(texture);
    return entry->second;
}

TextureStore::Place TextureStore::Pack(const Texture& texture) {
    const glm::ivec2 size(RoundUpToGrid(texture.Width()) + 2 * GRID, RoundUpToGrid(texture.Height()) + 2 * GRID);
    std::optional<glm::ivec2> corner = _pages.empty() ? std::nullopt : _pages.back().Allocate(size);
    if (!corner)
        corner = _pages.emplace_back().Allocate(size);

    glBindTexture(GL_TEXTURE_2D, _pages.back().texture);
    std::vector<Pixel> pixels = CellPixels(texture, size, GRID);
    for (int level = 0; level < PAGE_LEVELS; ++level) {
        if (level > 0)
            pixels = Halved(pixels, size >> (level - 1));
        glTexSubImage2D(GL_TEXTURE_2D, level, corner->x >> level, corner->y >> level, size.x >> level, size.y >> level,
                        GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    return {_pages.back().texture, glm::vec2(*corner + GRID) / float{PAGE_SIDE}, texture.Size() / float{PAGE_SIDE}};
}

void TextureStore::EndFrame() {
    _clamped.EndFrame();
    _repeating.EndFrame();
    if (_pages.size() <= MAX_PAGES_KEPT)
        return;
    _pages.clear();
    _packed.clear();
}

} // namespace Engine
