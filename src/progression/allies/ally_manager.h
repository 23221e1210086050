#pragma once

#include "progression/cards/collection_manager.h"
#include "progression/cards/slot_shop.h"
#include "save_data/records/save_data_ally.h"
#include "statics/enums/global_event_type.h"
#include "statics/records/ally_data.h"

namespace Tavrel::ForAlly {

using Halvora::Statics::AllyData;

class AllyManager;

// How the shared collection and its screens reach allies.
struct AllyKind {
    using Manager = AllyManager;
    using Record = SaveData_Ally;
    using Status = AllyStatus;
    using Row = AllyData;

    static constexpr std::string_view NAME = "Ally";
    static constexpr auto ID = &AllyStatus::ID_Ally;
    static constexpr auto SLOTS = &SaveData_Ally::Equip_List;
    static constexpr auto EQUIP_EVENT = E_GlobalEventType::Ally_Equip;

    // Null, with an error line, when there is no such row.
    static const Row* LookUp(int id);
    static std::shared_ptr<Status> Owned(int id);
    static Cards::Card Describe(const Row& row, const Status* status);
    static ItemFormFillInfo Draw(E_Rarity minRarity, E_Rarity maxRarity);
};

// The monsters that the player has caught, hatched or drawn, and the slots whose allies follow the hero. An id that is
// not owned or has no row is refused, with an error line.
class AllyManager final : public Cards::CollectionManager<AllyKind> {
public:
    static constexpr int Ally_MAX_LEVEL = MAX_LEVEL;
    static constexpr int Ally_SLOT_COUNT_LIMIT = SLOT_COUNT_LIMIT;

    static inline Event<const StatusPtr&>& OnAcquireAlly = _onAcquire;
    static inline Event<int, const StatusPtr&>& OnEquipAlly = _onEquip;
    static inline Event<int, const StatusPtr&>& OnUnequipAlly = _onUnequip;
    static inline Event<const StatusPtr&>& OnUpgradeAlly = _onUpgrade;

    static const SlotShop SLOT_SHOP;

    static StatusPtr GetAllyStatus_ByAllyId(int allyID) { return Find(allyID); }
    // Gives the id, or -1 when it is refused. An account's first ally reveals the ally menu.
    static int AcquireAlly(int allyID, bool isShowFirstPopup);
    static bool TryUpgradeAlly(const StatusPtr& status) { return TryUpgrade(status); }
    // There is no main slot, so `isMain` is always false.
    static bool CheckAllyEquipped(int allyID, bool& isMain, int& slotIndex);

    // Ally ids by slot.
    static const SlotList& EquipingAllyId_List() { return Slots(); }
    static StatusPtr GetAllyStatus_AtEquipSlot(int slotIndex) { return FindAtSlot(slotIndex); }
    static bool EquipAlly(int allyID, int slotIndex) { return Equip(allyID, slotIndex); }
    // Takes the last slot when none is empty.
    static bool EquipAlly_AtEmptySlot(int allyID, int& equippedSlotIndex) {
        return EquipAtEmptySlot(allyID, equippedSlotIndex);
    }
    static void UnequipAllyAtSlot(int slotIndex) { UnequipAtSlot(slotIndex); }
    static void UnequipAllyByAllyId(int allyID) { UnequipAtSlot(SlotOf(allyID)); }
    static bool TryPurchaseAllySlot() { return SLOT_SHOP.TryPurchaseNext(); }

    static ItemFormFillInfo GetRandomAlly_NoSave(E_Rarity minRarity, E_Rarity maxRarity);
    static ItemFormFillInfo GetRandomAlly(E_Rarity minRarity, E_Rarity maxRarity) {
        return DrawAndSave(minRarity, maxRarity);
    }
    static std::vector<ItemFormFillInfo> GetRandomAlly_Many(int times, E_Rarity minRarity, E_Rarity maxRarity) {
        return DrawMany(times, minRarity, maxRarity);
    }
};

} // namespace Tavrel::ForAlly

namespace Tavrel {
using ForAlly::AllyManager;
} // namespace Tavrel
