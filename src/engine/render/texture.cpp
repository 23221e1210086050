/*
 * Moves pictures between files, SDL surfaces and rows of pixels in memory. FromFile reads just the
 * header of a PNG where it can and leaves the decoding to the first call of Pixels; other pictures
 * are decoded at once. Saving and encoding go through SurfaceOf, which asks for the pixels and so
 * sets off that decoding too. Surfaces and textures count rows in opposite directions, and
 * RowFromBottom is the one place that turns them over.
 */
#include "engine/render/texture.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/render/content_id.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <optional>

namespace Engine {
namespace {

constexpr int MAX_SIDE = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

// Surfaces run from the top row down, textures from the bottom up.
Pixel* RowFromBottom(const SDL_Surface& surface, int y) {
    // Steps by pitch, the bytes from one row to the next, which can be more than the pixels take
    // up. In a surface 4 rows high, y = 0 gives row 3, the lowest.
    return reinterpret_cast<Pixel*>(static_cast<char*>(surface.pixels) +
                                    static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch);
}

std::optional<Texture> Decode(const std::string& file) {
    const Surface loaded = Own(IMG_Load(file.c_str()));
    // A failed load passes on as null, so the one check below covers loading and converting.
    // RGBA32 names the order of the bytes in memory, which matches the fields of Pixel on every
    // processor.
    const Surface surface = Own(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        Log::Error("{}: not a readable picture: {}", file, SDL_GetError());
        return std::nullopt;
    }
    std::vector<Pixel> pixels;
    pixels.reserve(static_cast<std::size_t>(surface->w) * surface->h);
    for (int y = 0; y < surface->h; ++y)
        pixels.insert(pixels.end(), RowFromBottom(*surface, y), RowFromBottom(*surface, y) + surface->w);
    return Texture(surface->w, surface->h, std::move(pixels));
}

Surface SurfaceOf(const Texture& texture) {
    const int width = texture.Width();
    Surface surface = Own(SDL_CreateRGBSurfaceWithFormat(0, width, texture.Height(), 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; surface && y < texture.Height(); ++y)
        std::ranges::copy(texture.Pixels().subspan(static_cast<std::size_t>(y) * width, width),
                          RowFromBottom(*surface, y));
    return surface;
}

// The size from the header of a PNG file, which spares decoding pictures that are never drawn.
std::optional<glm::ivec2> PeekPngSize(const std::string& file) {
    // The length is given because the text holds zero bytes, where a view made from the bare
    // pointer would end.
    constexpr std::string_view START("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    std::array<char, START.size() + 8> header{};
    if (!std::ifstream(file, std::ios::binary).read(header.data(), header.size()) ||
        std::string_view(header.data(), START.size()) != START)
        return std::nullopt;

    std::array<std::uint32_t, 2> sides{};
    std::memcpy(sides.data(), header.data() + START.size(), sizeof sides);
    glm::uvec2 size(SDL_SwapBE32(sides[0]), SDL_SwapBE32(sides[1]));
    // No size here means that FromFile decodes the picture at once instead. The upper limit also
    // keeps both sides within int.
    if (std::min(size.x, size.y) == 0 || std::max(size.x, size.y) > MAX_SIDE)
        return std::nullopt;
    return size;
}

} // namespace

Pixel Pixel::From(const Color& color) {
    // Adding a half rounds to the nearest step: 0.5 gives 127.5, then 128. Clamping first keeps
    // the result within a byte.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255.0f + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Texture::Texture(int width, int height, std::vector<Pixel> pixels) {
    SetPixels(width, height, std::move(pixels));
}

// The content id given here stays the same when Pixels decodes the file later, since decoding does
// not change what the picture is.
Texture::Texture(std::string file, glm::ivec2 size)
    : _width(size.x), _height(size.y), _contentId(NewContentId()), _undecodedFile(std::move(file)) {}

Asset<Texture> Texture::FromFile(const std::string& /*path*/, const std::string& file) {
    if (const auto size = PeekPngSize(file))
        return std::make_shared<Texture>(Texture(file, *size));
    auto decoded = Decode(file);
    return decoded ? std::make_shared<Texture>(std::move(*decoded)) : nullptr;
}

const Texture& Texture::White() {
    static const Texture white(1, 1, {{255, 255, 255, 255}});
    return white;
}

std::span<const Pixel> Texture::Pixels() const {
    if (!_undecodedFile.empty()) {
        // A file that fails here leaves the vector empty, and the resize then fills it with
        // transparent pixels, so the size already given out still holds. Clearing the name
        // afterwards means one attempt and one logged error.
        if (auto decoded = Decode(_undecodedFile))
            _pixels = std::move(decoded->_pixels);
        _pixels.resize(static_cast<std::size_t>(_width) * _height);
        _undecodedFile.clear();
    }
    return _pixels;
}

void Texture::SetPixels(int width, int height, std::vector<Pixel> pixels) {
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    _pixels = std::move(pixels);
    // Missing pixels become transparent and surplus ones are cut off: three pixels for a 2 by 2
    // texture get a fourth, clear one.
    _pixels.resize(static_cast<std::size_t>(_width) * _height);
    // Otherwise the next call of Pixels would decode the old file over the new pixels.
    _undecodedFile.clear();
    _contentId = NewContentId();
}

bool Texture::SavePng(const std::string& file) const {
    const Surface surface = SurfaceOf(*this);
    if (surface && IMG_SavePNG(surface.get(), file.c_str()) == 0)
        return true;
    Log::Error("{}: cannot write the picture: {}", file, SDL_GetError());
    return false;
}

std::string Texture::EncodeOpaquePng() const {
    const Surface surface = SurfaceOf(*this);
    const Surface opaque = Own(surface ? SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0) : nullptr);
    std::string bytes;
    // An SDL stream that appends to the string. It lives on the stack, so the 0 passed to
    // IMG_SavePNG_RW, which tells it not to free the stream, matters.
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return opaque && IMG_SavePNG_RW(opaque.get(), &sink, 0) == 0 ? bytes : "";
}

} // namespace Engine
