#include "characters/hud/canvas_projection.h"

#include "engine/render/camera.h"

namespace Tavrel::ArcadeWorld::CharacterHUD {

// A screen canvas covers the screen and its world units are pixels, so a screen point needs no converting.
void PlaceOverWorldPoint(Transform& widget, Vec3 worldPoint) {
    if (const Camera* camera = Camera::Main())
        widget.SetPosition({Vec2(camera->WorldToScreenPoint(worldPoint)), 0});
}

} // namespace Tavrel::ArcadeWorld::CharacterHUD
