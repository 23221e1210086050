#pragma once

#include "engine/core/math.h"
#include "foundation/namespaces.h"

namespace Tavrel::ArcadeWorld::CharacterHUD {

// What a unit HUD follows.
class IHUDOwner {
public:
    virtual ~IHUDOwner() = default;

    virtual Vec3 GetWorldPos_ForHUDShow() const = 0;
};

} // namespace Tavrel::ArcadeWorld::CharacterHUD

namespace Tavrel {
using ArcadeWorld::CharacterHUD::IHUDOwner;
} // namespace Tavrel
