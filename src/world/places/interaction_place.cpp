/*
 * Turns trigger contacts into an offer to the hero and drops contacts from other colliders. An
 * entry raises the owner's event and then hands the hero the interaction; an exit ends both in the
 * same order. _cameToTheHero links the two callbacks, so a withheld entry gets no exit either.
 */
#include "world/places/interaction_place.h"

#include "engine/physics/collider.h"
#include "engine/scene/define_component.h"

#include <utility>

namespace Tavrel::ArcadeWorld::Interaction {

DEFINE_COMPONENT(InteractionPlace, _isEnable, _interactionType, _interactionHostTF, _col, _setLookingTarget)

void InteractionPlace::SetIsEnable(bool isEnable) {
    _isEnable = isEnable;
    if (Collider* collider = Linked(_col, "_col"))
        collider->SetEnabled(isEnable);
}

bool InteractionPlace::WaitsForTheHeroToStepIn() const {
    return _interactionType != E_InteractionType::AxeChopping && _interactionType != E_InteractionType::PickPicking;
}

void InteractionPlace::OnTriggerEnter(Collider& other) {
    if (!_isEnable || !_player || _player->GetCollider() != &other)
        return;
    // Set afresh on each accepted entry, so an old mark cannot swallow the exit of a real visit.
    _cameToTheHero = WaitsForTheHeroToStepIn() && _col && _col->AppearedThisStep();
    if (_cameToTheHero)
        return;
    OnPlayerEnter.Raise(&other.GetTransform());
    _player->EnterInteractionPlace(_interactionType, _interactionHostTF, _setLookingTarget);
}

void InteractionPlace::OnTriggerExit(Collider& other) {
    // _isEnable is not tested, so an exit that arrives after switching off still reaches the hero.
    if (!_player || _player->GetCollider() != &other)
        return;
    // He was never offered anything here.
    if (std::exchange(_cameToTheHero, false))
        return;
    OnPlayerExit.Raise();
    _player->ExitInteractionPlace(_interactionType, _interactionHostTF);
}

void InteractionPlace::Validate() const {
    if (!_col || !_col->IsTrigger())
        ReportProblem("needs a trigger collider");
}

} // namespace Tavrel::ArcadeWorld::Interaction
