/*
 * Keeps the size, the insets and at most one pending resolution request for the whole process.
 */
#include "engine/platform/screen.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

glm::ivec2 screenSize = Screen::DEFAULT_SIZE;
ScreenInsets screenInsets;
std::optional<Screen::Resolution> requestedResolution;

} // namespace

int Screen::Width() {
    return screenSize.x;
}
int Screen::Height() {
    return screenSize.y;
}
glm::ivec2 Screen::Size() {
    return screenSize;
}

Rect Screen::SafeArea() {
    const Vec2 min(screenInsets.left, screenInsets.bottom);
    // At 540 by 960 with insets of 40 at the top and 20 at the bottom, the area starts at (0, 20)
    // and measures 540 by 900.
    return {min, Vec2(screenSize) - min - Vec2(screenInsets.right, screenInsets.top)};
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    SetSize({width, height});
    // Holds the size after clamping, so a width of 0 is requested as 1.
    requestedResolution = Resolution{screenSize, fullScreen};
}

void Screen::SetSize(glm::ivec2 size) {
    screenSize = {std::max(size.x, 1), std::max(size.y, 1)};
}
void Screen::SetInsets(ScreenInsets insets) {
    screenInsets = insets;
}

std::optional<Screen::Resolution> Screen::TakeRequestedResolution() {
    return std::exchange(requestedResolution, std::nullopt);
}

} // namespace Engine
