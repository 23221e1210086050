#pragma once

#include "engine/render/device/device_cache.h"
#include "engine/render/device/gl_object.h"
#include "engine/render/texture.h"

#include <optional>

namespace Engine {

// Keeps textures on the device, with premultiplied alpha. Small ones share one atlas page, packed on shelves in the
// order they are first drawn; large and repeating ones stand alone, as do those that find the page full.
class TextureStore {
public:
    // Where a texture is: its own coordinates map to offset + uv * scale.
    struct Place {
        GLuint texture = 0;
        glm::vec2 offset{0.0f};
        glm::vec2 scale{1.0f};
    };

    // Uploads the texture if need be. The place holds until the end of the frame.
    Place Find(const Texture& texture, bool repeats);
    // Empties the atlas when it is full; the next frame packs only what is still drawn.
    void EndFrame();

private:
    struct Shelf {
        int y = 0, height = 0, usedWidth = 0;
    };

    struct Page {
        Page();
        std::optional<glm::ivec2> Allocate(glm::ivec2 size);

        GlTexture texture;
        std::vector<Shelf> shelves;
    };

    struct Standalone {
        Standalone(const Texture& source, bool repeats);

        GlTexture texture;
    };

    std::optional<Place> Pack(const Texture& texture);

    Page _page;
    bool _isPageFull = false;
    int _framesUntilMayEmpty = 0;
    std::unordered_map<std::uint64_t, Place> _packed;
    DeviceCache<Standalone> _clamped, _repeating;
};

} // namespace Engine
