/*
 * Shows none, one or two ring marks by switching two objects on and off, and keeps the last unit
 * handed over in one static reference.
 */
#include "characters/enemies/silver_ring_set.h"

#include "characters/enemies/enemy.h"
#include "engine/scene/define_component.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

DEFINE_COMPONENT(SilverRingSet, _ring_inner, _ring_outer)

void SilverRingSet::ShowRing(int count) {
    // Kept unclamped: a third AddRing stores 3 and still lights two rings.
    _ringCount = count;
    if (_ring_inner)
        _ring_inner->SetActive(count > 0);
    if (_ring_outer)
        _ring_outer->SetActive(count > 1);
}

void SilverRingSet::Validate() const {
    if (!_ring_inner || !_ring_outer)
        ReportProblem("needs both rings");
}

void SilverRingManager::SetLastUnit(Enemy* hitEnemy) {
    _lastHitEnemy = hitEnemy;
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
