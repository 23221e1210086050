#pragma once

#include "engine/render/device/device_cache.h"
#include "engine/render/device/gl_object.h"
#include "engine/render/texture.h"

#include <optional>

namespace Engine {

// Keeps textures on the device, with premultiplied alpha. Small ones share one atlas page, packed on shelves in the
// order they are first drawn; large and repeating ones stand alone. A texture that finds the page full empties it and
// starts it afresh, unless the page was emptied only a moment ago: then it stands alone until the end of the frame.
class TextureStore {
public:
    // Where a texture is: its own coordinates map to offset + uv * scale.
    struct Place {
        GLuint texture = 0;
        glm::vec2 offset{0.0f};
        glm::vec2 scale{1.0f};
    };

    // Uploads the texture if need be. The place holds until the end of the frame, or until the page is emptied.
    Place Find(const Texture& texture, bool repeats);
    // Changes whenever the page is emptied, and with it every place on the page found before.
    std::uint32_t Emptyings() const { return _emptyings; }
    // Empties a full page that could not be emptied during the frame.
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
    bool MayEmpty() const { return _framesUntilMayEmpty == 0; }
    void Empty();

    Page _page;
    bool _isPageFull = false;
    int _framesUntilMayEmpty = 0;
    std::uint32_t _emptyings = 0;
    std::unordered_map<std::uint64_t, Place> _packed;
    DeviceCache<Standalone> _clamped, _repeating;
};

} // namespace Engine
