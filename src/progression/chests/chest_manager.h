#pragma once

#include "common/record_manager.h"
#include "progression/cards/slot_shop.h"
#include "save_data/records/save_data_chest.h"

#include <string_view>

namespace Halvora::Statics {
struct ChestSpawnerData;
}

namespace Tavrel::Chest {

using Halvora::Statics::ChestSpawnerData;

// A screen that follows the chest slots while it is registered with the ChestManager.
class IChestStatusView {
public:
    virtual ~IChestStatusView() = default;

    virtual std::string_view PopupName() const = 0;
    virtual void OnAcquiredChest(const std::shared_ptr<ChestStatus>& status) = 0;
    virtual void OnRevealStarted(const std::shared_ptr<ChestStatus>& status) = 0;
    virtual void OnRevealCompleted(const std::shared_ptr<ChestStatus>& status) = 0;
};

// The incubator's slots, in which chests (eggs, to the player) reveal by the wall clock, and the saved state of the
// nests that lay them. It never polls the clock: a reveal completes when somebody asks.
class ChestManager final : public RecordManager<ChestManager, SaveData_Chest> {
public:
    using StatusPtr = std::shared_ptr<ChestStatus>;
    // By slot; null is an empty one.
    using StatusList = std::vector<StatusPtr>;

    static constexpr int CHEST_SLOT_COUNT_LIMIT = 5;

    static inline Event<const StatusPtr&> OnChestAcquired;
    static inline Event<const StatusPtr&> OnRevealStarted;
    static inline Event<const StatusPtr&> OnRevealCompleted;
    // With the status that has just left its slot.
    static inline Event<const StatusPtr&> OnChestOpened;
    static inline Event<int> OnChangeMaxSlotCount;

    static const SlotShop SLOT_SHOP;

    static const StatusList& OwnChestList();
    static const StatusList& GetAllChestStatus() { return OwnChestList(); }
    static StatusPtr GetChestStatus_BySlotIndex(int slotIndex);
    static StatusPtr GetChestStatus_ByChestId(int chestId);

    static int UnlockedSlotCount() { return Stored(&SaveData_Chest::UnlockedSlotCount); }
    static void SetUnlockedSlotCount(int count);
    static bool IsFullSlot();
    static bool TryGetEmptySlotIndex(int& emptySlotIndex);
    // Buys the next chest slot.
    static bool TryPurchaseSubWeaponSlot() { return SLOT_SHOP.TryPurchaseNext(); }

    // Puts the chest into the first empty slot and starts its reveal. False without a slot or a row.
    static bool AcquireChest(int chestId);
    static void RevealStartAtSlot(int slotIndex);
    // A slot that is complete already is announced again.
    static bool TryRevealCompleteChest_AtSlot(int slotIndex);
    static void TryRevealCompleteChest_AllSlot();
    static void ForceRevealAllChest();

    static bool TryGetReward_RevealedChest_AtSlot(int slotIndex);
    static void GetChestRewardAndRemove_AtSlot(int slotIndex);
    // Draws and grants the chest's rewards, and opens the popup that shows them.
    static void GetChestReward(int chestID);

    // A view that is no component must unregister before it goes.
    static void RegistView(IChestStatusView& view);
    static void UnRegistView(IChestStatusView& view);

    // Both results are null, after an error line, for an unknown key. A new nest starts with its first egg.
    static void RegistChestSpawner(std::string_view spawnerKey, const ChestSpawnerData*& data,
                                   std::shared_ptr<ChestSpawnerStatus>& status);
    static bool TryRespawnChest(int spawnerID);
    // Reserves no save, so an egg that never reaches a slot may be back in its nest after a crash.
    static bool TryPickUpChest(int spawnerID);

private:
    bool OnInit() override;

    // Null, with an error line that names the operation, for an empty slot.
    static StatusPtr Occupant(int slotIndex, std::string_view operation);
    static void CompleteReveal(const StatusPtr& status);
    static ChestSpawnerStatus* FindSpawnerStatus(int spawnerID);

    static inline std::vector<const IChestStatusView*> ViewList;
};

} // namespace Tavrel::Chest

namespace Tavrel {
using Chest::ChestManager;
using Chest::IChestStatusView;
} // namespace Tavrel
