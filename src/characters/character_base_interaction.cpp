#include "characters/character_base.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

void CharacterBase::Init_IInteractableCharacter() {
    _interactionStateSet = {{E_InteractionType::HandCrafting, E_UnitState::HandCrafting},
                            {E_InteractionType::Negotiating, E_UnitState::Negotiating},
                            {E_InteractionType::AxeChopping, E_UnitState::AxeChopping},
                            {E_InteractionType::PickPicking, E_UnitState::PickPicking}};
}

void CharacterBase::EnterInteractionPlace(E_InteractionType interactionType, Transform* interactionHostTF,
                                          bool isSetLookingTarget) {
    // Kept in battle too: the work starts once the fight is over, and a place that appears under a fighting unit,
    // such as a tree that grows back, reports no second entry.
    _harvastableObjectsInRange.Add({interactionType, interactionHostTF, isSetLookingTarget});
}

void CharacterBase::ExitInteractionPlace(E_InteractionType /*interactionType*/, Transform* interactionHostTF) {
    _harvastableObjectsInRange.RemoveFirstOf(interactionHostTF);
    if (CurrentState() == E_UnitState::Negotiating)
        TerminateState();
    _lookingTarget = nullptr;
}

void CharacterBase::StartReservedInteraction() {
    _harvastableObjectsInRange.ForgetDestroyedHosts();
    if (_inBattle || !InInteraction() || !IsIdleState())
        return;

    const InteractionReserveData reservation = _harvastableObjectsInRange.Oldest();
    if (const auto state = _interactionStateSet.find(reservation.Type); state != _interactionStateSet.end())
        ChangeState(state->second);
    if (reservation.IsSetLookingTarget)
        _lookingTarget = reservation.HostTF;
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
