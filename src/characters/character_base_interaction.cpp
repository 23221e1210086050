#include "characters/character_base.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

void CharacterBase::EnterInteractionPlace(E_InteractionType interactionType, Transform* interactionHostTF,
                                          bool isSetLookingTarget) {
    if (!_inBattle)
        _harvastableObjectsInRange.Add({interactionType, interactionHostTF, isSetLookingTarget});
}

void CharacterBase::ExitInteractionPlace(E_InteractionType /*interactionType*/, Transform* interactionHostTF) {
    _harvastableObjectsInRange.RemoveFirstOf(interactionHostTF);
    if (CurrentState() == E_UnitState::Negotiating)
        TerminateState();
    _lookingTarget = nullptr;
}

void CharacterBase::StartReservedInteraction() {
    if (_inBattle || !InInteraction() || !IsIdleState())
        return;

    const InteractionReserveData reservation = _harvastableObjectsInRange.Oldest();
    if (const auto state = reservation.State())
        ChangeState(*state);
    if (reservation.IsSetLookingTarget)
        _lookingTarget = reservation.HostTF;
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
