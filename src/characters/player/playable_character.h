#pragma once

#include "foundation/namespaces.h"

namespace Tavrel::ArcadeWorld::ForCharacter::Playable {

// What a joypad drives.
class IPlayableCharacter {
public:
    virtual ~IPlayableCharacter() = default;

    virtual void BeginControl() = 0;
    virtual void FinishControl() = 0;
    // The angle runs from the screen's up toward its right; the factor is the deflection, 0..1.
    virtual void UpdateMoveFactor(float radian, float factor) = 0;
    virtual void FinishMoveFactor() = 0;
};

} // namespace Tavrel::ArcadeWorld::ForCharacter::Playable

namespace Tavrel {
using ArcadeWorld::ForCharacter::Playable::IPlayableCharacter;
} // namespace Tavrel
