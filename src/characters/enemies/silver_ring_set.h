#pragma once

#include "characters/unit_fwd.h"
#include "engine/scene/component.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

// Up to two ring marks on a monster.
class SilverRingSet final : public Component {
    DECLARE_COMPONENT(SilverRingSet, Component)

public:
    int RingCount() const { return _ringCount; }
    void ShowRing(int count);
    void AddRing() { ShowRing(_ringCount + 1); }

    void Validate() const override;

private:
    Ref<GameObject> _ring_inner;
    Ref<GameObject> _ring_outer;
    int _ringCount = 0;
};

// Remembers the monster that was marked last.
class SilverRingManager {
public:
    static void SetLastUnit(Enemy* hitEnemy);

private:
    static inline Ref<Enemy> _lastHitEnemy;
};

} // namespace Tavrel::ArcadeWorld::ForCharacter
