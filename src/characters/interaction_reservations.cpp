#include "characters/interaction_reservations.h"

#include <algorithm>

namespace Tavrel::ArcadeWorld::ForCharacter {

void InteractionReservations::RemoveFirstOf(const Transform* hostTF) {
    const auto found = std::ranges::find_if(
        _reservations, [hostTF](const InteractionReserveData& reservation) { return reservation.HostTF == hostTF; });
    if (found != _reservations.end())
        _reservations.erase(found);
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
