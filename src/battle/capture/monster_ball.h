#pragma once

#include "engine/scene/transform.h"
#include "foundation/namespaces.h"

namespace Tavrel::ArcadeWorld::CaptureMonster {

// A ball that a monster can be drawn into.
class IMonsterBall {
public:
    virtual ~IMonsterBall() = default;

    virtual Transform& TF_BallCenter() const = 0;
};

} // namespace Tavrel::ArcadeWorld::CaptureMonster

namespace Tavrel {
using ArcadeWorld::CaptureMonster::IMonsterBall;
} // namespace Tavrel
