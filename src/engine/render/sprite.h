#pragma once

#include "engine/render/texture.h"

namespace Engine {

// The margins of a sliced sprite that do not stretch, in pixels of its texture.
struct SpriteBorder {
    float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;
};

// A whole texture with what is needed to lay it out. Border and density come from an optional file beside the
// picture, "Name.sprite.json": {"border": [left, bottom, right, top], "pixelsPerUnit": 2}.
struct Sprite {
    static constexpr const auto& EXTENSIONS = Texture::EXTENSIONS;

    std::string name;
    Asset<Texture> texture; // never null
    SpriteBorder border;
    float pixelsPerUnit = 1.0f; // texture pixels to a canvas unit

    // Gives null for a picture that cannot be used. A faulty side file is logged and left out.
    static Asset<Sprite> FromFile(const std::string& path, const std::string& file);

    // In canvas units.
    glm::vec2 Size() const { return texture->Size() / pixelsPerUnit; }
};

} // namespace Engine
