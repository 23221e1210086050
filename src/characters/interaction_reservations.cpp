/*
 * Takes offers out of a unit's list: the oldest one of a given host, or all whose host has been
 * destroyed.
 */
#include "characters/interaction_reservations.h"

#include <algorithm>

namespace Tavrel::ArcadeWorld::ForCharacter {

void InteractionReservations::RemoveFirstOf(const Transform* hostTF) {
    const auto found = std::ranges::find_if(
        _reservations, [hostTF](const InteractionReserveData& reservation) { return reservation.HostTF == hostTF; });
    if (found != _reservations.end())
        _reservations.erase(found);
}

void InteractionReservations::ForgetDestroyedHosts() {
    std::erase_if(_reservations, [](const InteractionReserveData& reservation) {
        // An offer made without a host has the default id and is kept.
        return reservation.HostTF.Id() != ObjectId{} && !reservation.HostTF;
    });
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
