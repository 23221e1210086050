/*
 * Reads and changes the player's account record: currencies, experience, level, item amounts and
 * power stones. Gold and gems have fields of their own, to which the item functions redirect,
 * while other items sit in a map by their number. Numbers and item amounts are compared first, so
 * an unchanged one causes neither a save nor an event. Without a record the item map counts as
 * empty and changes to it are dropped.
 */
#include "common/account/user_data_manager.h"

#include "common/saturating.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "guidance/global_event_manager.h"
#include "statics/statics_helper.h"

namespace Tavrel::Common::ForUser {

using Halvora::Statics::StaticsHelper;
using Halvora::Util::OrderedMap;

int UserDataManager::Gold() {
    return Stored(&SaveData_Account::Gold);
}

void UserDataManager::SetGold(int gold) {
    SetAnnounced(&SaveData_Account::Gold, gold, OnChangeGold);
}

int UserDataManager::Gem() {
    return Stored(&SaveData_Account::Gem);
}

void UserDataManager::SetGem(int gem) {
    SetAnnounced(&SaveData_Account::Gem, gem, OnChangeGem);
}

int UserDataManager::Level() {
    return Stored(&SaveData_Account::Level);
}

void UserDataManager::SetLevel(int level) {
    SetAnnounced(&SaveData_Account::Level, level, OnChangeLevel);
}

int UserDataManager::Exp_Acc() {
    return Stored(&SaveData_Account::Exp_Acc);
}

void UserDataManager::SetExp_Acc(int exp) {
    SaveData_Account* account = Data();
    // Once the stored total has reached the table's maximum, no call changes it any more.
    if (!account || exp == account->Exp_Acc || account->Exp_Acc >= StaticsHelper::PlayerMaxExp_Acc())
        return;
    // With a maximum of 1000, a call with 1200 stores 1000.
    account->Exp_Acc = std::min(exp, StaticsHelper::PlayerMaxExp_Acc());
    // The level is brought up to date before the events below, so both report the level that the
    // new total has earned. SetLevel has announced each step by then.
    RecalculateLevel_ByAccExp();
    ReserveSave();
    OnChangeExp_Acc.Raise(exp, Level());
    OnChangeExp.Raise(Exp(), Level());
}

int UserDataManager::Exp() {
    // The part of the total earned since the present level began: 250 in all, with 200 needed for
    // the level, gives 50. Subtracting in 64 bits can't overflow, and Saturate fits the result
    // back into an int.
    return Data() ? Saturate(std::int64_t{Exp_Acc()} - StaticsHelper::GetTotalRequireExp_Acc(Level())) : 0;
}

int UserDataManager::TotalRequireExp() {
    return Data() ? StaticsHelper::GetTotalRequireExp_CurLevel(Level()) : 0;
}

void UserDataManager::AddExp(int amount) {
    if (amount < 0)
        return Log::Error("[UserInfo.AddExp] 0보다 작은 경험치를 더하려 합니다! ({0})", amount);
    // A sum too large for an int stops at the largest one, which SetExp_Acc then cuts to the
    // table's maximum.
    SetExp_Acc(SaturatingAdd(Exp_Acc(), amount));
}

bool UserDataManager::IsFirstGacha() {
    return Stored(&SaveData_Account::IsFirstGacha);
}

void UserDataManager::SetIsFirstGacha(bool isFirst) {
    SetAndSave(&SaveData_Account::IsFirstGacha, isFirst);
}

bool UserDataManager::IsSecondGacha() {
    return Stored(&SaveData_Account::IsSecondGacha);
}

void UserDataManager::SetIsSecondGacha(bool isSecond) {
    SetAndSave(&SaveData_Account::IsSecondGacha, isSecond);
}

const OrderedMap<int, int>* UserDataManager::GetAllStackableItemAmount() {
    const SaveData_Account* account = Data();
    return account ? &account->StackableItems : nullptr;
}

bool UserDataManager::CheckStackableItemEatBefore(E_StackableItemType type) {
    const auto* amounts = GetAllStackableItemAmount();
    // An entry stays when the last of an item is spent, so its presence tells that the item was
    // held once, not that any is left. SetStackableItem makes no entry for gold or gems.
    return amounts && amounts->contains(static_cast<int>(type));
}

int UserDataManager::GetStackableItemAmount(E_StackableItemType type) {
    if (type == E_StackableItemType::Stackable_Gem)
        return Gem();
    if (type == E_StackableItemType::Stackable_Gold)
        return Gold();
    const auto* amounts = GetAllStackableItemAmount();
    // The lookup is const and adds no entry for an item that was never held.
    // CheckStackableItemEatBefore would otherwise take the question for a find.
    return amounts ? amounts->ValueOr(static_cast<int>(type)) : 0;
}

void UserDataManager::SetStackableItem(E_StackableItemType type, int amount) {
    if (type == E_StackableItemType::Stackable_Gem)
        return SetGem(amount);
    if (type == E_StackableItemType::Stackable_Gold)
        return SetGold(amount);
    SaveData_Account* account = Data();
    // An entry for Unknown would come back as a counter at the next launch.
    if (!account || type == E_StackableItemType::Unknown)
        return;
    // An item in the map can't fall below 0: an amount of -3 is stored as 0.
    amount = std::max(0, amount);
    // The exchange writes the new amount and gives the old one, so setting 5 over 5 ends here,
    // while 3 over 5 goes on to save and announce.
    if (std::exchange(account->StackableItems[static_cast<int>(type)], amount) == amount)
        return;
    ReserveSave();
    OnChangeStackableItem.Raise(type, amount);
}

void UserDataManager::AddStackableItem(E_StackableItemType type, int addAmount, bool isCollectEvent) {
    // Gold is turned away without a log line or a collect event. SetGold and SetStackableItem do
    // change it.
    if (type == E_StackableItemType::Stackable_Gold)
        return;
    SetStackableItem(type, SaturatingAdd(GetStackableItemAmount(type), addAmount));
    if (!isCollectEvent)
        return;
    // A pickup counts twice, once for collecting in general and once under the number of its item,
    // so goals of either kind can follow it.
    GlobalEventManager::AddEventCount(E_GlobalEventType::Collect, addAmount, 0);
    GlobalEventManager::AddEventCount(E_GlobalEventType::Collect_SpecificObject, addAmount, static_cast<int>(type));
}

void UserDataManager::AddStackableItems(const OrderedMap<E_StackableItemType, int>& addList, bool isCollectEvent) {
    for (const auto& [type, amount] : addList)
        AddStackableItem(type, amount, isCollectEvent);
}

bool UserDataManager::TryPayStackableItem(E_StackableItemType type, int payAmount) {
    // Paying a negative amount would add items, so it is refused.
    if (payAmount < 0) {
        Log::Error("[UserInfo.TryPayStackableItem] 음수 값을 지불하려 합니다! {0}:{1}", EnumName(type), payAmount);
        return false;
    }
    const int owned = GetStackableItemAmount(type);
    // The price is paid whole or not at all: with 7 owned, a price of 5 leaves 2, and a price of 8
    // takes nothing and gives false.
    if (owned < payAmount)
        return false;
    SetStackableItem(type, owned - payAmount);
    return true;
}

bool UserDataManager::CheckStackableItemEnough(E_StackableItemType type, int amount) {
    // Unknown counts as enough whatever the amount, even without a record.
    return type == E_StackableItemType::Unknown || GetStackableItemAmount(type) >= amount;
}

void UserDataManager::AcquirePowerStone(int stoneIndex) {
    SaveData_Account* account = Data();
    if (!account)
        return;
    account->PowerStones[stoneIndex] = true;
    GlobalEventManager::AddEventCount(E_GlobalEventType::GatherStone, 1, 0);
    ReserveSave();
}

bool UserDataManager::IsPowerStoneAcquired(int stoneIndex) {
    const SaveData_Account* account = Data();
    return account && account->PowerStones.ValueOr(stoneIndex);
}

int UserDataManager::PowerStoneCount() {
    const SaveData_Account* account = Data();
    if (!account) {
        Log::Error("[UserDataManager.PowerStoneCount] savedata가 로드되지 않았습니다.");
        return 0;
    }
    // An entry may hold false, so the true ones are counted rather than the size of the map: true,
    // false, true gives 2.
    return static_cast<int>(std::ranges::count(account->PowerStones, true, &std::pair<int, bool>::second));
}

bool UserDataManager::OnInit() {
    if (!BindRecord())
        Log::Warning("[AccountLevel - OnInit] ManagedData is null !");
    return _saveData != nullptr;
}

void UserDataManager::OnRelease() {
    RecordManager::OnRelease();
    OnChangeGold.Clear();
    OnChangeGem.Clear();
    OnChangeLevel.Clear();
    OnChangeStackableItem.Clear();
}

void UserDataManager::SetAnnounced(int SaveData_Account::* field, int value, const Event<int>& event) {
    // An equal value, or one that Store turns down, ends here, so listeners hear only of changes
    // that were stored.
    if (Stored(field) == value || !Store(field, value))
        return;
    ReserveSave();
    // Raised after the store, so a listener that reads the account finds the new value.
    event.Raise(value);
}

void UserDataManager::SetAndSave(bool SaveData_Account::* flag, bool value) {
    // A changed flag is saved at once, where the numbers only reserve a save.
    if (Stored(flag) != value && Store(flag, value))
        Data()->Save();
}

// True while there is a further level to reach.
bool UserDataManager::RecalculateLevel_ByAccExp() {
    // One gain can pass several thresholds, so levels are climbed one by one, each with its own
    // event. If levels 2, 3 and 4 need 100, 250 and 500, a total of 260 at level 1 goes to 2, then
    // 3, and stops. Meeting a threshold exactly is enough, and a lower total takes no level back.
    while (Level() < StaticsHelper::PlayerMaxLevel()) {
        // A stored level may be anything; the table begins at 1.
        const int next = std::max(Level(), 0) + 1;
        if (Exp_Acc() < StaticsHelper::GetTotalRequireExp_Acc(next))
            return true;
        SetLevel(next);
    }
    return false;
}

} // namespace Tavrel::Common::ForUser
