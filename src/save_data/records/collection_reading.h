#pragma once

#include <memory>
#include <optional>

#include "foundation/ordered_map.h"
#include "save_data/record_reader.h"
#include "statics/data_base.h"
#include "statics/enums/rarity.h"

namespace Tavrel::SaveData {

// What the upgrade and the slot tables allow weapons and allies alike.
struct CollectionLimits {
    static constexpr int MAX_LEVEL = 50;
    static constexpr int SLOT_COUNT_LIMIT = 6;
    static constexpr int NO_ID = -1;
};

// The rarity of the row with that id, or nothing when the table has none.
template <class Row>
std::optional<E_Rarity> RarityOfRow(int id) {
    const Row* row = Halvora::Statics::DataBase::Get<Row>(id);
    return row ? std::optional(row->Rarity_Enum) : std::nullopt;
}

// How the weapon and the ally record bound what they read: an equipped id is one that is owned, each in one slot, and
// a slot one of those unlocked; a status's level is one that the upgrade table holds. What follows from a member that
// did not read is worked out from the others: when the owned list did not read whole, an equipped id that it lacks is
// owned anew at the first level, so that what is equipped is kept; a slot count that did not read is the least that
// holds the slots filled.
template <class Status>
class CollectionReading : public CollectionLimits {
public:
    using Statuses = Halvora::Util::OrderedMap<int, std::shared_ptr<Status>>;
    using Slots = Halvora::Util::OrderedMap<int, int>;
    // The rarity of the id's row, or nothing when the table has none.
    using RarityOf = std::optional<E_Rarity> (*)(int id);

    // Bounds the statuses read under `ownedKey`, and gives each the id that it is kept under.
    CollectionReading(RecordReader& node, const char* ownedKey, Statuses& owned, int Status::* id, RarityOf rarityOf);

    // The id, or NO_ID when it is not owned.
    int Equipped(const char* key, int id);
    // Keeps the slots that hold owned ids, each once, within the slot count.
    void BoundSlots(const char* countKey, int& unlockedCount, const char* slotsKey, Slots& slots);

private:
    // Owns the id anew when the owned list did not read whole and the table has its row.
    bool IsOwned(int id);
    // Notes an id that is not owned, unless the owned list is to blame.
    bool Keeps(const char* key, int id, const std::string& stored);

    RecordReader& _node;
    Statuses& _owned;
    RarityOf _rarityOf;
    bool _isOwnedListWhole;
};

} // namespace Tavrel::SaveData
