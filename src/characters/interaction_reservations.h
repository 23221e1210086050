#pragma once

#include "world/places/interactable_character.h"

#include <vector>

namespace Tavrel::ArcadeWorld::ForCharacter {

// An action that a place has offered to a unit standing in it.
struct InteractionReserveData {
    E_InteractionType Type = E_InteractionType::None;
    Ref<Transform> HostTF;
    bool IsSetLookingTarget = false;
};

// The actions that are open to a unit where it stands, oldest first.
class InteractionReservations {
public:
    void Add(const InteractionReserveData& reservation) { _reservations.push_back(reservation); }
    void RemoveFirstOf(const Transform* hostTF);
    // A place that is destroyed never reports the exit, and its offer would stand before all later ones.
    void ForgetDestroyedHosts();

    bool IsEmpty() const { return _reservations.empty(); }
    const InteractionReserveData& Oldest() const { return _reservations.front(); }

private:
    std::vector<InteractionReserveData> _reservations;
};

} // namespace Tavrel::ArcadeWorld::ForCharacter
