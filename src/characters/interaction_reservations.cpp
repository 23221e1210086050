#include "characters/interaction_reservations.h"

#include <algorithm>

namespace Tavrel::ArcadeWorld::ForCharacter {

std::optional<E_UnitState> InteractionReserveData::State() const {
    switch (Type) {
    case E_InteractionType::HandCrafting:
        return E_UnitState::HandCrafting;
    case E_InteractionType::Negotiating:
        return E_UnitState::Negotiating;
    case E_InteractionType::AxeChopping:
        return E_UnitState::AxeChopping;
    case E_InteractionType::PickPicking:
        return E_UnitState::PickPicking;
    default:
        return std::nullopt;
    }
}

void InteractionReservations::RemoveFirstOf(const Transform* hostTF) {
    const auto found = std::ranges::find_if(
        _reservations, [hostTF](const InteractionReserveData& reservation) { return reservation.HostTF == hostTF; });
    if (found != _reservations.end())
        _reservations.erase(found);
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
