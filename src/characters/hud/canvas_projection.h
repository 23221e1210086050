#pragma once

#include "engine/scene/transform.h"
#include "foundation/namespaces.h"

namespace Tavrel::ArcadeWorld::CharacterHUD {

// Puts a widget of a screen canvas over a point of the world, as the main camera sees it. Without one it stays put.
void PlaceOverWorldPoint(Transform& widget, Vec3 worldPoint);

} // namespace Tavrel::ArcadeWorld::CharacterHUD
