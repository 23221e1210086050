/*
 * Keeps the chest slots and nests in the saved record and announces their changes through static
 * events. A chest enters a slot in AcquireChest, which starts its reveal at once; after the finish
 * time a TryRevealComplete call marks it complete, and TryGetReward then pays it out and empties
 * the slot. Nests go their own round: picked up, waiting, then laid again by TryRespawnChest.
 * Deadlines are absolute clock ticks, so waits go on while the game is closed. OnInit repairs the
 * loaded record first, and the other methods index the slot list on the strength of that.
 */
#include "progression/chests/chest_manager.h"

#include "common/account/user_data_manager.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "guidance/global_event_manager.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "progression/hud/main_ui.h"
#include "statics/data_base.h"
#include "statics/records/chest_data.h"
#include "statics/records/chest_spawner_data.h"
#include "statics/records/gacha_reward_data.h"
#include "statics/records/remote_config.h"
#include "statics/statics_helper.h"
#include "world/world_manager.h"

namespace Tavrel::Chest {

using Halvora::Statics::ChestData;
using Halvora::Statics::DataBase;
using Halvora::Statics::GachaRewardData;
using Halvora::Statics::RemoteConfig;
using Halvora::Statics::StaticsHelper;

namespace {

constexpr int NO_CHEST = -1;
constexpr int NO_SLOT = -1;
// So that the countdown begins on its full figure.
constexpr int RESPAWN_EXTRA_SECONDS = 1;

// A stored deadline lies further off than its whole wait only when the clock has been set back; the wait then starts
// again.
void LimitWait(std::int64_t& deadline, double seconds) {
    // For a wait of 600 seconds, a deadline 900 seconds ahead is cut to 600, while one 200 seconds
    // ahead or already past stays.
    deadline = std::min(deadline, WallClock::AddSeconds(WallClock::NowTicks(), seconds));
}

// An account's first chest has a time of its own, whatever its row says.
float TakeRevealSeconds(const ChestData& chest) {
    if (!OnBoardingManager::IsFirstChest())
        return static_cast<float>(chest.RevealTimeSec);
    // Asking for the time uses up the flag, so call this once for each reveal that starts; a
    // second call would return the row's time.
    OnBoardingManager::SetIsFirstChest(false);
    OnBoardingManager::ReserveSave();
    return RemoteConfig::GetFloat(RemoteConfig::FirstChest_OpenTimeSec);
}

void LayNextChest(int spawnerID, ChestSpawnerStatus& status) {
    status.SpawnedChestID = ChestSpawnerData::GetNextChestID(spawnerID, status.NextChestIndex, status.NextChestIndex);
}

} // namespace

// Purchases write the count through SetUnlockedSlotCount, so they get its clamping and its event
// like any other change.
const SlotShop ChestManager::SLOT_SHOP{
    .limit = CHEST_SLOT_COUNT_LIMIT,
    .soldOutText = "[ChestManager.TryPurchaseSubWeaponSlot] 이미 상자슬롯이",
    .lookUpPrice = &StaticsHelper::GetChestSlot_PurchaseCost,
    .unlockedCount = &UnlockedSlotCount,
    .setUnlockedCount = &SetUnlockedSlotCount,
    .reserveSave = &ReserveSave,
    .onChangeCount = OnChangeMaxSlotCount,
};

// Without a record this returns a list of empty slots at full length, so indexing below the limit
// stays valid.
const ChestManager::StatusList& ChestManager::OwnChestList() {
    static const StatusList none(CHEST_SLOT_COUNT_LIMIT);
    const SaveData_Chest* record = Data();
    return record ? record->OwnChestList : none;
}

// Both checks log their own error: index 5 is out of range, while index 2 with only 2 slots
// unlocked is one not bought yet.
ChestManager::StatusPtr ChestManager::GetChestStatus_BySlotIndex(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= CHEST_SLOT_COUNT_LIMIT) {
        Log::Error("[ChestManager.GetChestStatus_BySlotIndex] 범위 밖의 상자에 접근하려 합니다! : slotIndex={0}",
                   slotIndex);
        return nullptr;
    }
    if (slotIndex >= UnlockedSlotCount()) {
        Log::Error("[ChestManager.GetChestStatus_BySlotIndex] 구매하지 않은 범위의 상자에 접근하려 합니다! : "
                   "slotIndex={0}, UnlockedSlotCount={1}",
                   slotIndex, UnlockedSlotCount());
        return nullptr;
    }
    return OwnChestList()[slotIndex];
}

// Several slots can hold the same chest ID; the lowest of them is returned.
ChestManager::StatusPtr ChestManager::GetChestStatus_ByChestId(int chestId) {
    for (const StatusPtr& status : OwnChestList())
        if (status && status->ID_Chest == chestId)
            return status;
    return nullptr;
}

void ChestManager::SetUnlockedSlotCount(int count) {
    // The count stays between 1 and the limit, so a request for 9 stores 5. Listeners get the
    // count read back from the record, not the one asked for.
    if (Store(&SaveData_Chest::UnlockedSlotCount, std::clamp(count, 1, CHEST_SLOT_COUNT_LIMIT)))
        OnChangeMaxSlotCount.Raise(UnlockedSlotCount());
}

bool ChestManager::IsFullSlot() {
    int emptySlotIndex = NO_SLOT;
    return !TryGetEmptySlotIndex(emptySlotIndex);
}

bool ChestManager::TryGetEmptySlotIndex(int& emptySlotIndex) {
    // The caller's variable is the loop counter itself, so it holds the free slot on return: with
    // slots 0 and 1 taken out of 3, that is 2. When all are taken it is set to NO_SLOT.
    for (emptySlotIndex = 0; emptySlotIndex < UnlockedSlotCount(); ++emptySlotIndex)
        if (!OwnChestList()[emptySlotIndex])
            return true;
    emptySlotIndex = NO_SLOT;
    return false;
}

bool ChestManager::AcquireChest(int chestId) {
    int slotIndex = NO_SLOT;
    if (!TryGetEmptySlotIndex(slotIndex)) {
        Log::Info("[상자획득실패] 상자를 먹었지만 빈 슬롯이 없습니다!");
        return false;
    }
    if (!ChestData::Get(chestId))
        return false;

    const auto status = std::make_shared<ChestStatus>(ChestStatus{.ID_Chest = chestId, .SlotIndex = slotIndex});
    // The chest must be in the list before its reveal starts, because RevealStartAtSlot looks it
    // up by slot. Listeners therefore hear OnRevealStarted before OnChestAcquired.
    Data()->OwnChestList[slotIndex] = status;
    RevealStartAtSlot(slotIndex);
    Log::Info("[상자획득] slotIndex={0}, chestID={1}!", slotIndex, chestId);
    OnChestAcquired.Raise(status);
    GlobalEventManager::AddEventCount(E_GlobalEventType::GetTreasureBox, 1, 0);
    ReserveSave();
    return true;
}

void ChestManager::RevealStartAtSlot(int slotIndex) {
    const StatusPtr status = Occupant(slotIndex, "RevealStart");
    const ChestData* chest = status ? ChestData::Get(status->ID_Chest) : nullptr;
    if (!chest)
        return;
    // Calling this again for the same slot starts the wait afresh.
    status->RevealStartTimeTick = WallClock::NowTicks();
    status->RevealFinishTimeTick = WallClock::AddSeconds(WallClock::NowTicks(), TakeRevealSeconds(*chest));
    OnRevealStarted.Raise(status);
    ReserveSave();
}

bool ChestManager::TryRevealCompleteChest_AtSlot(int slotIndex) {
    const StatusPtr status = Occupant(slotIndex, "TryRevealComplete");
    if (!status || WallClock::NowTicks() < status->RevealFinishTimeTick)
        return false;
    CompleteReveal(status);
    return true;
}

void ChestManager::TryRevealCompleteChest_AllSlot() {
    // This goes over locked slots too. The test for an empty one comes first because Occupant
    // would log an error for it.
    for (int slotIndex = 0; slotIndex < CHEST_SLOT_COUNT_LIMIT; ++slotIndex)
        if (OwnChestList()[slotIndex])
            TryRevealCompleteChest_AtSlot(slotIndex);
}

void ChestManager::ForceRevealAllChest() {
    // The loop runs over a copy, so a listener that empties a slot during the event disturbs
    // neither the iteration nor the status in hand.
    for (const StatusPtr& status : StatusList(OwnChestList()))
        if (status)
            CompleteReveal(status);
}

bool ChestManager::TryGetReward_RevealedChest_AtSlot(int slotIndex) {
    const StatusPtr status = Occupant(slotIndex, "TryGetReward");
    // Only the stored state counts here, not the clock: a chest past its finish time is refused
    // until a TryRevealComplete call has marked it.
    if (!status || status->State != E_ChestOpenState::RevealComplete)
        return false;
    GetChestRewardAndRemove_AtSlot(slotIndex);
    GlobalEventManager::AddEventCount(E_GlobalEventType::OpenTreasureBox, 1, 0);
    return true;
}

// The state is not looked at, so a caller that needs a finished reveal checks it beforehand, as
// TryGetReward_RevealedChest_AtSlot does.
void ChestManager::GetChestRewardAndRemove_AtSlot(int slotIndex) {
    const StatusPtr status = Occupant(slotIndex, "TryGetReward");
    if (!status)
        return;
    GetChestReward(status->ID_Chest);
    // The local pointer keeps the status alive once the slot is cleared, and OnChestOpened
    // listeners already find the slot free.
    Data()->OwnChestList[slotIndex] = nullptr;
    OnChestOpened.Raise(status);
    ReserveSave();
}

void ChestManager::GetChestReward(int chestID) {
    const ChestData* chest = ChestData::Get(chestID);
    if (!chest)
        return;
    const std::vector<ItemFormFillInfo> rewards = GachaRewardData::GetGachaResultList(chest->RewardGroupId);
    for (const ItemFormFillInfo& reward : rewards) {
        if (reward.Type == E_ItemType::StackableItem)
            UserDataManager::AddStackableItem(static_cast<E_StackableItemType>(reward.Id), reward.Amount, true);
        else if (reward.Type == E_ItemType::Exp)
            UserDataManager::AddExp(reward.Amount);
    }
    // Rewards are granted before this point, so the player has them even when there is no HUD to
    // show the popup.
    if (auto* hud = WorldManager::MainUI())
        hud->OpenPopup_ChestRewardPopup(chestID, rewards);
}

void ChestManager::RegistView(IChestStatusView& view) {
    // A second registration is ignored; otherwise the view would receive each event twice.
    if (std::ranges::find(ViewList, &view) != ViewList.end())
        return;
    ViewList.push_back(&view);
    OnChestAcquired.Add(&view, &IChestStatusView::OnAcquiredChest);
    OnRevealStarted.Add(&view, &IChestStatusView::OnRevealStarted);
    OnRevealCompleted.Add(&view, &IChestStatusView::OnRevealCompleted);
}

void ChestManager::UnRegistView(IChestStatusView& view) {
    // Unregistering a view that is not listed does nothing, so a screen may do it both on hiding
    // and on destruction.
    if (std::erase(ViewList, &view) == 0)
        return;
    OnChestAcquired.Remove(&view, &IChestStatusView::OnAcquiredChest);
    OnRevealStarted.Remove(&view, &IChestStatusView::OnRevealStarted);
    OnRevealCompleted.Remove(&view, &IChestStatusView::OnRevealCompleted);
}

void ChestManager::RegistChestSpawner(std::string_view spawnerKey, const ChestSpawnerData*& data,
                                      std::shared_ptr<ChestSpawnerStatus>& status) {
    SaveData_Chest* record = Data();
    data = record ? DataBase::Get<ChestSpawnerData>(spawnerKey) : nullptr;
    status = nullptr;
    if (!data)
        return Log::Error("ChestSpawnKey 를 찾을 수 없습니다! :key ={0}", spawnerKey);

    // This is a reference into the record, so replacing the pointer below changes the saved state
    // itself.
    auto& stored = record->ChestSpawnerStatusList[data->id];
    // A nest holding a chest whose row no longer exists is started over, since that egg could not
    // be put into a slot.
    if (stored && stored->IsChestSpawned() && !ChestData::Get(stored->SpawnedChestID))
        stored = nullptr;
    if (!stored) {
        stored = std::make_shared<ChestSpawnerStatus>();
        LayNextChest(data->id, *stored);
    }
    // The limit is the same sum that TryPickUpChest sets: a cooldown of 300 seconds allows a
    // deadline at most 301 seconds away.
    LimitWait(stored->RespawnFinishTimeTick, data->RespawnCoolTimeSec + RESPAWN_EXTRA_SECONDS);
    status = stored;
}

bool ChestManager::TryRespawnChest(int spawnerID) {
    ChestSpawnerStatus* status = FindSpawnerStatus(spawnerID);
    if (!status || status->IsChestSpawned() || WallClock::NowTicks() < status->RespawnFinishTimeTick)
        return false;
    LayNextChest(spawnerID, *status);
    ReserveSave();
    // The nest is asked again, so the result is true only if the draw really laid a chest.
    return status->IsChestSpawned();
}

bool ChestManager::TryPickUpChest(int spawnerID) {
    ChestSpawnerStatus* status = FindSpawnerStatus(spawnerID);
    const auto* nest = DataBase::Get<ChestSpawnerData>(spawnerID);
    if (!status || !nest || !status->IsChestSpawned())
        return false;
    // The wait counts from the pickup, and TryRespawnChest does nothing for this nest until it is
    // over.
    status->SpawnedChestID = NO_CHEST;
    status->RespawnFinishTimeTick =
        WallClock::AddSeconds(WallClock::NowTicks(), nest->RespawnCoolTimeSec + RESPAWN_EXTRA_SECONDS);
    return true;
}

bool ChestManager::OnInit() {
    if (!BindRecord()) {
        Log::Warning("[ChestManager - OnInit] ManagedData is null !");
        return false;
    }
    // The field is written directly, so correcting a loaded count raises no OnChangeMaxSlotCount.
    _saveData->UnlockedSlotCount = std::clamp(_saveData->UnlockedSlotCount, 1, CHEST_SLOT_COUNT_LIMIT);
    // A short list is filled up with empty slots and a long one is cut, because other methods
    // index up to the limit without checking the size.
    _saveData->OwnChestList.resize(CHEST_SLOT_COUNT_LIMIT);
    for (int slotIndex = 0; slotIndex < CHEST_SLOT_COUNT_LIMIT; ++slotIndex) {
        StatusPtr& status = _saveData->OwnChestList[slotIndex];
        // A chest without a row could never be opened, and would block its slot for good.
        if (status && !ChestData::Get(status->ID_Chest))
            status = nullptr;
        if (!status)
            continue;
        // The position in the list decides; views use SlotIndex to find the tile, so the two must
        // agree.
        status->SlotIndex = slotIndex;
        // The status does not say which of the two reveal times it was given, so the longer one is
        // the limit: with a row of 5 seconds and a first-chest time of 10, up to 10 seconds may
        // remain.
        LimitWait(status->RevealFinishTimeTick,
                  std::max<double>(ChestData::Get(status->ID_Chest)->RevealTimeSec,
                                   RemoteConfig::GetFloat(RemoteConfig::FirstChest_OpenTimeSec)));
    }
    return true;
}

ChestManager::StatusPtr ChestManager::Occupant(int slotIndex, std::string_view operation) {
    StatusPtr status = slotIndex >= 0 && slotIndex < CHEST_SLOT_COUNT_LIMIT ? OwnChestList()[slotIndex] : nullptr;
    if (!status)
        Log::Error("빈 슬롯을 {0} 했습니다! : SlotIndex={1}", operation, slotIndex);
    return status;
}

void ChestManager::CompleteReveal(const StatusPtr& status) {
    // The state is set before the event, so listeners that read the status see it complete.
    status->State = E_ChestOpenState::RevealComplete;
    OnRevealCompleted.Raise(status);
    ReserveSave();
}

ChestSpawnerStatus* ChestManager::FindSpawnerStatus(int spawnerID) {
    const SaveData_Chest* record = Data();
    // The record keeps ownership of the status, so use the raw pointer at once and do not store
    // it.
    ChestSpawnerStatus* status = record ? record->ChestSpawnerStatusList.ValueOr(spawnerID).get() : nullptr;
    if (!status)
        Log::Error("[ChestManager.TryRespawnChest] status 를 찾을 수 없습니다! :key ={0}", spawnerID);
    return status;
}

} // namespace Tavrel::Chest
