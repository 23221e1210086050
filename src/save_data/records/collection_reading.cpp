/*
 * Makes what a record read agree with itself, for weapons and allies alike. The constructor bounds
 * the owned statuses, then Equipped and BoundSlots check each equipped id against them through
 * Keeps and IsOwned, which may add a status to the owned map. Whether the owned list read whole is
 * taken from the reader at construction, so the record must read that list first.
 */
#include "save_data/records/collection_reading.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "save_data/status/ally_status.h"
#include "save_data/status/weapon_status.h"

namespace Tavrel::SaveData {

template <class Status>
CollectionReading<Status>::CollectionReading(RecordReader& node, const char* ownedKey, Statuses& owned,
                                             int Status::* id, RarityOf rarityOf)
    : _node(node), _owned(owned), _rarityOf(rarityOf), _isOwnedListWhole(!node.IsDamaged(ownedKey)) {
    // The map key is the authority for the id, so it overwrites whatever the status holds.
    for (const auto& [ownedId, status] : owned) {
        (*status).*id = ownedId;
        status->Level =
            node.Bounded(ownedKey, status->Level, 1, MAX_LEVEL, fmt::format("{}: Level {}", ownedId, status->Level));
        status->Count = node.Bounded(ownedKey, status->Count, 0, std::numeric_limits<int>::max(),
                                     fmt::format("{}: Count {}", ownedId, status->Count));
    }
}

template <class Status>
int CollectionReading<Status>::Equipped(const char* key, int id) {
    return id == NO_ID || Keeps(key, id, fmt::to_string(id)) ? id : NO_ID;
}

template <class Status>
void CollectionReading<Status>::BoundSlots(const char* countKey, int& unlockedCount, const char* slotsKey,
                                           Slots& slots) {
    // Looks at the slots kept so far, since the loop below empties the map and refills it. With 0:
    // 7 and 1: 7 stored, slot 0 keeps the ally or weapon 7 and "1: 7" is noted.
    const auto isFilled = [&slots](int id) {
        return std::ranges::find(slots, id, &Slots::value_type::second) != slots.end();
    };
    for (const auto& [slot, id] : std::exchange(slots, {})) {
        const std::string stored = fmt::format("{}: {}", slot, id);
        if (slot < 0 || slot >= SLOT_COUNT_LIMIT || isFilled(id)) {
            _node.MarkOutOfRange(slotsKey, stored);
        } else if (Keeps(slotsKey, id, stored)) {
            slots[slot] = id;
        }
    }

    // The count is derived only after the bad slots are gone: slots 0 and 3 filled give 4, and no
    // slot filled gives 1.
    if (_node.IsDamaged(countKey)) {
        unlockedCount = 1;
        for (const auto& [slot, id] : slots) {
            unlockedCount = std::max(unlockedCount, slot + 1);
        }
        return;
    }
    unlockedCount = _node.Bounded(countKey, unlockedCount, 1, SLOT_COUNT_LIMIT);
    // A count that did read wins over the slots: with a count of 2, an id in slot 3 is dropped and
    // noted.
    for (const auto& [slot, id] : std::exchange(slots, {})) {
        if (slot < unlockedCount) {
            slots[slot] = id;
        } else {
            _node.MarkOutOfRange(slotsKey, fmt::format("{}: {}", slot, id));
        }
    }
}

template <class Status>
bool CollectionReading<Status>::IsOwned(int id) {
    if (_owned.contains(id)) {
        return true;
    }
    // A whole list is believed, so an id that it lacks is not looked up in the table.
    const std::optional<E_Rarity> rarity = _isOwnedListWhole ? std::nullopt : _rarityOf(id);
    if (rarity) {
        _owned[id] = std::make_shared<Status>(id, *rarity);
    }
    return rarity.has_value();
}

template <class Status>
bool CollectionReading<Status>::Keeps(const char* key, int id, const std::string& stored) {
    const bool isOwned = IsOwned(id);
    if (!isOwned && _isOwnedListWhole) {
        _node.MarkOutOfRange(key, stored);
    }
    return isOwned;
}

// The member definitions are in this source file, so another status type needs its own
// instantiation here.
template class CollectionReading<ForWeapon::WeaponStatus>;
template class CollectionReading<ForAlly::AllyStatus>;

} // namespace Tavrel::SaveData
