#pragma once

#include "engine/core/event.h"
#include "foundation/behaviour_base.h"
#include "world/places/interactable_character.h"

namespace Tavrel::ArcadeWorld::Interaction {

// A zone that notices the hero coming and going. It tells its owner first, and then offers the hero its interaction.
// Only the hero's coming counts: a zone that appears or grows under him while he stands there (a building finished
// under his feet, a save loaded on the spot) offers nothing until he steps off it and on again, so that no screen
// opens in passing. Work on a tree or a rock starts all the same.
class InteractionPlace final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(InteractionPlace, Halvora::Util::BehaviourBase)

public:
    Event<Transform*> OnPlayerEnter;
    Event<> OnPlayerExit;

    static IInteractableCharacter* Player() { return _player; }
    static void SetPlayer(IInteractableCharacter* player) { _player = player; }

    bool IsEnable() const { return _isEnable; }
    void SetIsEnable(bool isEnable);
    E_InteractionType InteractionType() const { return _interactionType; }
    void SetInteractionType(E_InteractionType type) { _interactionType = type; }
    bool IsSetLookingTarget() const { return _setLookingTarget; }
    void SetIsSetLookingTarget(bool value) { _setLookingTarget = value; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Validate() const override;

private:
    bool WaitsForTheHeroToStepIn() const;

    static inline Ref<IInteractableCharacter> _player;

    bool _isEnable = true;
    E_InteractionType _interactionType = E_InteractionType::None;
    Ref<Transform> _interactionHostTF;
    Ref<Collider> _col;
    bool _setLookingTarget = true;
    bool _cameToTheHero = false;
};

} // namespace Tavrel::ArcadeWorld::Interaction

namespace Tavrel {
using ArcadeWorld::Interaction::InteractionPlace;
} // namespace Tavrel
