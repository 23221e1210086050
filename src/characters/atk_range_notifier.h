#pragma once

#include "characters/camp.h"
#include "engine/core/event.h"
#include "foundation/behaviour_base.h"

#include <functional>

namespace Engine {
class SphereCollider;
}

namespace Tavrel::ArcadeWorld::ForCharacter {

// Whom an attack-range sphere reports to.
class IAtkRangeNotifyReceiver {
public:
    virtual ~IAtkRangeNotifyReceiver() = default;

    virtual void OnColliderEnterInAtkRange(Collider& col) = 0;
    virtual void OnColliderExitInAtkRange(Collider& col) = 0;
    virtual void AddOnCampChanged(std::function<void(E_Camp)> updateCampAction) = 0;
};

// The trigger sphere of a unit's attack or sight radius. It lies on the bullet layer of the unit's side, so it touches
// the same bodies as that side's bullets do.
class AtkRangeNotifier : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(AtkRangeNotifier, Halvora::Util::BehaviourBase)

public:
    void Init(IAtkRangeNotifyReceiver& receiver);
    void UpdateHostCamp(E_Camp camp);

    float Range() const;
    void SetRange(float radius);
    Event<Collider&>& CollisionEvent() { return _collisionEvent; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Validate() const override;

private:
    Ref<IAtkRangeNotifyReceiver> _reveiver;
    Ref<SphereCollider> _col_atkRange;
    Event<Collider&> _collisionEvent;
};

} // namespace Tavrel::ArcadeWorld::ForCharacter

namespace Tavrel {
using ArcadeWorld::ForCharacter::AtkRangeNotifier;
} // namespace Tavrel
