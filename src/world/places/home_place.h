#pragma once

#include "engine/core/event.h"
#include "foundation/behaviour_base.h"

namespace Tavrel::ArcadeWorld::Interaction {

class InteractionPlace;

// The spot by the bonfire where the hero unloads the cargo and recovers.
class HomePlace final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(HomePlace, Halvora::Util::BehaviourBase)

public:
    Event<Transform*> OnPlayerEnter;
    Event<> OnPlayerExit;

    void Init();
    void PlayerEnterTask(Transform* playerPos);
    void PlayerExitTask() { OnPlayerExit.Raise(); }

    void Validate() const override;

private:
    Ref<Transform> _tf_HomeChest;
    Ref<InteractionPlace> _interactionPlace;
};

} // namespace Tavrel::ArcadeWorld::Interaction

namespace Tavrel {
using ArcadeWorld::Interaction::HomePlace;
} // namespace Tavrel
