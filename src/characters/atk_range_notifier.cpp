/*
 * Passes the trigger contacts of a unit's range sphere on to its receiver, and keeps the sphere on
 * the layer that matches the unit's camp. Init must come first, since contacts are dropped while
 * there is no receiver.
 */
#include "characters/atk_range_notifier.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/define_component.h"
#include "engine/scene/layers.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

DEFINE_COMPONENT(AtkRangeNotifier, _col_atkRange)

void AtkRangeNotifier::Init(IAtkRangeNotifyReceiver& receiver) {
    _reveiver = &receiver;
    // The receiver may outlive this component, so the callback holds a Ref and does nothing once
    // the component is gone.
    receiver.AddOnCampChanged([self = Ref(this)](E_Camp camp) {
        if (self)
            self->UpdateHostCamp(camp);
    });
}

void AtkRangeNotifier::UpdateHostCamp(E_Camp camp) {
    // Stays in use for a camp other than Ally or Enemy: the error is logged, but the layer is
    // still set.
    std::string_view layer = "Default";
    if (camp == E_Camp::Ally)
        layer = "AllyBullet";
    else if (camp == E_Camp::Enemy)
        layer = "EnemyBullet";
    else
        Log::Error("[AtkRangeNotifier] 지원하지 않는 targetCamp입니다. {0}", EnumName(camp));
    GetGameObject().SetLayer(Layers::IndexOf(layer));
}

float AtkRangeNotifier::Range() const {
    // Zero stands for a missing sphere.
    return _col_atkRange ? _col_atkRange->Radius() : 0;
}

void AtkRangeNotifier::SetRange(float radius) {
    if (_col_atkRange)
        _col_atkRange->SetRadius(radius);
}

void AtkRangeNotifier::OnTriggerEnter(Collider& other) {
    if (_reveiver)
        _reveiver->OnColliderEnterInAtkRange(other);
}

void AtkRangeNotifier::OnTriggerExit(Collider& other) {
    if (_reveiver)
        _reveiver->OnColliderExitInAtkRange(other);
}

void AtkRangeNotifier::Validate() const {
    if (!_col_atkRange || !_col_atkRange->IsTrigger())
        ReportProblem("needs a trigger sphere");
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
