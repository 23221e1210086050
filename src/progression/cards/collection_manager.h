#pragma once

#include "common/record_manager.h"
#include "engine/core/event.h"
#include "foundation/ordered_map.h"
#include "save_data/records/collection_reading.h"
#include "statics/item_form_fill_info.h"

#include <memory>
#include <vector>

namespace Tavrel::Cards {

struct Card;

inline constexpr int NO_CARD = -1;
inline constexpr int NO_SLOT = -1;

// What the weapon and the ally collection have in common: one status for each owned id, further copies that count
// towards its next level, and a row of slots. `Kind` names the manager, its record, status and table row.
template <class Kind>
class CollectionManager : public RecordManager<typename Kind::Manager, typename Kind::Record> {
public:
    using StatusPtr = std::shared_ptr<typename Kind::Status>;
    using StatusList = Halvora::Util::OrderedMap<int, StatusPtr>;
    using SlotList = Halvora::Util::OrderedMap<int, int>;

    static constexpr int MAX_LEVEL = SaveData::CollectionLimits::MAX_LEVEL;
    static constexpr int SLOT_COUNT_LIMIT = SaveData::CollectionLimits::SLOT_COUNT_LIMIT;

    static inline Event<int> OnChangeMaxSlotCount;

    // As stored: an entry whose table row has gone is kept in the file, but no lookup finds it.
    static const StatusList& OwnList();

    static int UnlockedSlotCount();
    static void SetUnlockedSlotCount(int count);
    // How many slots are occupied.
    static int CurSlotCount() { return static_cast<int>(Slots().size()); }
    static bool TryFindEmptyIndex(int& emptySlotIndex);

    // Takes the owner off the events for equipping, unequipping and upgrading.
    static void RemoveChangeListeners(const auto* owner) {
        _onEquip.RemoveAll(owner);
        _onUnequip.RemoveAll(owner);
        _onUpgrade.RemoveAll(owner);
    }

protected:
    using Record = typename Kind::Record;
    using Base = RecordManager<typename Kind::Manager, Record>;

    static inline Event<const StatusPtr&> _onAcquire;
    static inline Event<int, const StatusPtr&> _onEquip;
    static inline Event<int, const StatusPtr&> _onUnequip;
    static inline Event<const StatusPtr&> _onUpgrade;

    static const SlotList& Slots();
    static StatusPtr Find(int id);
    // As Find, with an error line for an id that is not owned.
    static StatusPtr FindToEquip(int id);
    static StatusPtr FindAtSlot(int slotIndex) { return Find(Slots().ValueOr(slotIndex, NO_CARD)); }
    static int SlotOf(int id);

    // Announces and saves nothing. Null, with an error line, for an id without a row.
    static StatusPtr AddCard(int id);
    // A new id goes through `acquire`; a further copy is only counted. The type is NONE when nothing was given.
    static ItemFormFillInfo TakeDrawn(ItemFormFillInfo drawn, int (*acquire)(int id));
    static ItemFormFillInfo DrawAndSave(E_Rarity minRarity, E_Rarity maxRarity);
    static std::vector<ItemFormFillInfo> DrawMany(int times, E_Rarity minRarity, E_Rarity maxRarity);

    static bool Equip(int id, int slotIndex);
    static bool EquipAtEmptySlot(int id, int& equippedSlotIndex);
    static void UnequipAtSlot(int slotIndex);
    static bool TryUpgrade(const StatusPtr& status);

    bool OnInit() override;
    void OnRelease() override;

private:
    static void UnequipRowless(Record& record);
};

} // namespace Tavrel::Cards
