#pragma once

#include "engine/core/math.h"

#include <optional>

namespace Engine {

// Pixels at each edge of the screen that a notch or a system bar covers.
struct ScreenInsets {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
};

// The surface the game is drawn on, in pixels. It has a size with or without a window.
class Screen {
public:
    static constexpr glm::ivec2 DEFAULT_SIZE{540, 960};

    struct Resolution {
        glm::ivec2 size;
        bool fullScreen;
    };

    static int Width();
    static int Height();
    static glm::ivec2 Size();
    static Rect SafeArea();

    // Asks for another size; a window follows in the next frame, as far as the display allows.
    static void SetResolution(int width, int height, bool fullScreen);

    // For the window, and for whatever stands in for it.
    static void SetSize(glm::ivec2 size);
    static void SetInsets(ScreenInsets insets);
    static std::optional<Resolution> TakeRequestedResolution();
};

} // namespace Engine
