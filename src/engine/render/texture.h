#pragma once

#include "engine/core/asset.h"
#include "engine/core/color.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Red, green, blue and straight (not premultiplied) alpha, as a picture file holds them.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(const Color& color);

    bool operator==(const Pixel&) const = default;

    Pixel Premultiplied() const {
        const auto scaled = [this](int channel) { return static_cast<std::uint8_t>((channel * a + 127) / 255); };
        return {scaled(r), scaled(g), scaled(b), a};
    }
};

// A picture in main memory, row by row from the bottom, so texture coordinate (0, 0) is its bottom left. A file is
// decoded when its pixels are first wanted. Small textures (glyphs too) are packed into shared atlas pages when first
// drawn, so any number of them go into one draw call; large and repeating ones get a device texture of their own.
class Texture {
public:
    static constexpr std::string_view EXTENSIONS[] = {".png", ".svg"};

    // Without pixels the texture is transparent.
    Texture(int width, int height, std::vector<Pixel> pixels = {});

    // Logs one error and gives null for a file that is not a picture.
    static Asset<Texture> FromFile(const std::string& path, const std::string& file);
    static const Texture& White();

    int Width() const { return _width; }
    int Height() const { return _height; }
    glm::vec2 Size() const { return {_width, _height}; }
    std::span<const Pixel> Pixels() const;
    Pixel PixelAt(int x, int y) const { return Pixels()[static_cast<std::size_t>(y) * _width + x]; }
    void SetPixels(int width, int height, std::vector<Pixel> pixels);

    // Logs an error and gives false when the file cannot be written.
    bool SavePng(const std::string& file) const;
    // The bytes of a PNG file without the alpha channel; empty when they cannot be made.
    std::string EncodeOpaquePng() const;

    // Names this content for the device's copies of it; changes with the pixels.
    std::uint64_t ContentId() const { return _contentId; }

private:
    Texture(std::string file, glm::ivec2 size);

    int _width = 0;
    int _height = 0;
    std::uint64_t _contentId = 0;
    mutable std::string _undecodedFile;
    mutable std::vector<Pixel> _pixels;
};

} // namespace Engine
