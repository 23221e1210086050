/*
 * Carries out the operations shared by the weapon and ally collections on a bound save record:
 * acquiring, drawing, equipping and upgrading. Lookups go through OwnList and Slots, which give an
 * empty list while no record is bound, and through Find, which also wants a table row. Equipping,
 * unequipping and upgrading change the record first, then raise their event and reserve a save, so
 * listeners read the new state. AddCard leaves announcing and saving to its callers. OnInit has to
 * bind the record before anything here can find a card.
 */
#include "progression/cards/collection_manager.h"

#include "common/saturating.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "guidance/global_event_manager.h"
#include "progression/allies/ally_manager.h"
#include "progression/weapons/weapon_manager.h"
#include "statics/data_base.h"
#include "statics/records/upgrade_data.h"

namespace Tavrel::Cards {

using Halvora::Statics::DataBase;
using Halvora::Statics::UpgradeData;

namespace {

template <class Kind>
const typename Kind::Row* RowOf(int id) {
    return DataBase::Get<typename Kind::Row>(id);
}

} // namespace

template <class Kind>
auto CollectionManager<Kind>::OwnList() -> const StatusList& {
    // A lasting empty list, because the result is a reference and must refer to something when
    // there is no record.
    static const StatusList none;
    const Record* record = Base::Data();
    return record ? record->OwnList : none;
}

template <class Kind>
auto CollectionManager<Kind>::Slots() -> const SlotList& {
    static const SlotList none;
    const Record* record = Base::Data();
    // SLOTS is a pointer to member, so each kind names the field of its record that holds the
    // slots.
    return record ? record->*Kind::SLOTS : none;
}

template <class Kind>
int CollectionManager<Kind>::UnlockedSlotCount() {
    return Base::Stored(&Record::UnlockedSlotCount);
}

// The count is clamped before it is stored, so 0 is handed on as 1. Listeners get the count read
// back, not the one asked for.
template <class Kind>
void CollectionManager<Kind>::SetUnlockedSlotCount(int count) {
    if (Base::Store(&Record::UnlockedSlotCount, std::clamp(count, 1, SLOT_COUNT_LIMIT)))
        OnChangeMaxSlotCount.Raise(UnlockedSlotCount());
}

// Gives the lowest free index among the unlocked slots: with 0 and 2 taken out of four, it is 1.
// On failure the output is NO_SLOT, not the last index tried.
template <class Kind>
bool CollectionManager<Kind>::TryFindEmptyIndex(int& emptySlotIndex) {
    for (emptySlotIndex = 0; emptySlotIndex < UnlockedSlotCount(); ++emptySlotIndex)
        if (!Slots().contains(emptySlotIndex))
            return true;
    emptySlotIndex = NO_SLOT;
    return false;
}

template <class Kind>
auto CollectionManager<Kind>::Find(int id) -> StatusPtr {
    return RowOf<Kind>(id) ? OwnList().ValueOr(id) : nullptr;
}

template <class Kind>
auto CollectionManager<Kind>::FindToEquip(int id) -> StatusPtr {
    StatusPtr status = Find(id);
    if (!status)
        Log::Error("[{0}Manager] Cannot equip id {1}: it is not owned", Kind::NAME, id);
    return status;
}

// Slots are keyed by index, so finding an id means scanning them. The first match is enough
// because Equip clears an id's old slot before placing it again.
template <class Kind>
int CollectionManager<Kind>::SlotOf(int id) {
    for (const auto& [slotIndex, equippedId] : Slots())
        if (equippedId == id)
            return slotIndex;
    return NO_SLOT;
}

template <class Kind>
auto CollectionManager<Kind>::AddCard(int id) -> StatusPtr {
    Record* record = Base::Data();
    const auto* row = RowOf<Kind>(id);
    // Checked before the list is touched, since the indexing below would otherwise leave a null
    // entry behind for a failed call.
    if (!record || !row) {
        Log::Error("[{0}Manager] Cannot acquire id {1}: there is no {2}", Kind::NAME, id, row ? "record" : "such row");
        return nullptr;
    }
    // Indexing inserts a null pointer for an id not owned yet, and the reference lets the new
    // status be stored in place. The first card creates the status; only later ones raise Count,
    // which saturates instead of overflowing.
    StatusPtr& status = record->OwnList[id];
    if (status)
        status->Count = SaturatingAdd(status->Count, 1);
    else
        status = std::make_shared<typename Kind::Status>(id, row->Rarity_Enum);
    return status;
}

template <class Kind>
ItemFormFillInfo CollectionManager<Kind>::TakeDrawn(ItemFormFillInfo drawn, int (*acquire)(int id)) {
    if (drawn.Type == E_ItemType::NONE)
        return drawn;
    // Asked before anything is given, because the id would be found as owned afterwards.
    drawn.IsNew = !Find(drawn.Id);
    const bool isGiven = drawn.IsNew ? acquire(drawn.Id) != NO_CARD : AddCard(drawn.Id) != nullptr;
    return isGiven ? drawn : ItemFormFillInfo{};
}

template <class Kind>
ItemFormFillInfo CollectionManager<Kind>::DrawAndSave(E_Rarity minRarity, E_Rarity maxRarity) {
    const ItemFormFillInfo drawn = Kind::Draw(minRarity, maxRarity);
    Base::ReserveSave();
    return drawn;
}

// One save is reserved for the whole batch. Draws that gave nothing are left out, so the result
// can be shorter than `times`.
template <class Kind>
std::vector<ItemFormFillInfo> CollectionManager<Kind>::DrawMany(int times, E_Rarity minRarity, E_Rarity maxRarity) {
    std::vector<ItemFormFillInfo> results;
    for (int i = 0; i < times; ++i)
        if (const ItemFormFillInfo drawn = Kind::Draw(minRarity, maxRarity); drawn.Type != E_ItemType::NONE)
            results.push_back(drawn);
    Base::ReserveSave();
    return results;
}

template <class Kind>
bool CollectionManager<Kind>::Equip(int id, int slotIndex) {
    if (slotIndex < 0 || slotIndex >= UnlockedSlotCount()) {
        Log::Error("[{0}Info.Equip{0}] 슬롯 index가 잘못되었습니다! : index={1}", Kind::NAME, slotIndex);
        return false;
    }
    // A status is found only in a bound record, which is why the record is dereferenced below
    // without a test.
    const StatusPtr status = FindToEquip(id);
    if (!status)
        return false;

    // The target slot is emptied first, then the slot the id came from. Moving id 7 from slot 0 to
    // slot 2, which holds 9, removes 9, then takes 7 out of slot 0, and leaves slot 0 empty: it is
    // no swap. If 7 was already in slot 2, the first call removes it, SlotOf gives NO_SLOT and the
    // second call returns at once.
    UnequipAtSlot(slotIndex);
    UnequipAtSlot(SlotOf(id));
    (Base::Data()->*Kind::SLOTS)[slotIndex] = id;
    _onEquip.Raise(slotIndex, status);
    GlobalEventManager::AddEventCount(Kind::EQUIP_EVENT, 1, 0);
    Base::ReserveSave();
    return true;
}

// With every unlocked slot taken, the last one is replaced: index 2 when three are unlocked. The
// index is written before Equip runs, so it is set even when this returns false.
template <class Kind>
bool CollectionManager<Kind>::EquipAtEmptySlot(int id, int& equippedSlotIndex) {
    if (!TryFindEmptyIndex(equippedSlotIndex))
        equippedSlotIndex = UnlockedSlotCount() - 1;
    return Equip(id, equippedSlotIndex);
}

template <class Kind>
void CollectionManager<Kind>::UnequipAtSlot(int slotIndex) {
    if (!Slots().contains(slotIndex))
        return;
    // Taken before the erase, since the lookup goes through the slot. Listeners receive the status
    // but find the slot already empty.
    const StatusPtr status = FindAtSlot(slotIndex);
    (Base::Data()->*Kind::SLOTS).erase(slotIndex);
    _onUnequip.Raise(slotIndex, status);
    Base::ReserveSave();
}

// Every condition is tested before anything changes, so a refused upgrade leaves the status as it
// was. The cost row is chosen by the upgrade group and the current level, and no row means no
// upgrade.
template <class Kind>
bool CollectionManager<Kind>::TryUpgrade(const StatusPtr& status) {
    const auto* row = status ? RowOf<Kind>((*status).*Kind::ID) : nullptr;
    if (!row) {
        Log::Error("[{0}Manager.TryUpgrade{0}] There is no such row", Kind::NAME);
        return false;
    }
    if (status->Level >= MAX_LEVEL) {
        Log::Info("[{0}Manager.TryUpgrade{0}] 이미 최대레벨입니다! : curLevel={1}", Kind::NAME, status->Level);
        return false;
    }
    const UpgradeData* upgrade = UpgradeData::Get(row->UpgradeGroup, status->Level);
    if (!upgrade)
        return false;

    const Price price{upgrade->RequireType_Enum, upgrade->RequireCost};
    if (!price.IsAffordable()) {
        Log::Info("[{0}Manager.TryUpgrade{0}] 재화 부족 : type={1}, cost={2}", Kind::NAME, EnumName(price.type),
                  price.amount);
        return false;
    }
    if (status->Count < upgrade->Exp) {
        Log::Info("[{0}Manager.TryUpgrade{0}] 동일 카드량 부족 : curCount={1}, ReqireCount={2}", Kind::NAME,
                  status->Count, upgrade->Exp);
        return false;
    }

    // Only the copies needed are used up, and the rest count towards the next level: 5 copies with
    // an Exp of 3 leave 2.
    status->Count -= upgrade->Exp;
    ++status->Level;
    // A price of no kind counts as affordable above and is not charged; such a level costs copies
    // only.
    if (price.type != E_StackableItemType::Unknown)
        price.TryPay();
    _onUpgrade.Raise(status);
    Base::ReserveSave();
    return true;
}

template <class Kind>
bool CollectionManager<Kind>::OnInit() {
    if (!Base::BindRecord()) {
        Log::Error("[{0}Info - OnInit] ManagedData is null !", Kind::NAME);
        return false;
    }
    // Comes after the binding because Find looks ids up in the bound record.
    UnequipRowless(*this->_saveData);
    return true;
}

template <class Kind>
void CollectionManager<Kind>::OnRelease() {
    Base::OnRelease();
    _onAcquire.Clear();
    _onEquip.Clear();
}

// The record has bounded what it read; an id whose row has gone since stays owned, as stored, but no longer equipped.
template <class Kind>
void CollectionManager<Kind>::UnequipRowless(Record& record) {
    SlotList& slots = record.*Kind::SLOTS;
    // The old list is moved out and iterated while the record's own list is rebuilt, so nothing is
    // erased from a list during its loop. Kept ids stay at their slot index.
    for (const auto& [slotIndex, id] : std::exchange(slots, {})) {
        if (Find(id))
            slots[slotIndex] = id;
        else
            Log::Warning("[{0}Manager] Ignoring the stored id {1} in slot {2}", Kind::NAME, id, slotIndex);
    }
}

// The member bodies are in this source file, so another kind needs its own instantiation here to
// link.
template class CollectionManager<ForWeapon::WeaponKind>;
template class CollectionManager<ForAlly::AllyKind>;

} // namespace Tavrel::Cards
