/*
 * Keeps the carried items in the saved record, with a separate running total in _curCargo for
 * capacity checks. Adding and paying go through SetStackableItem, which changes the record,
 * reserves a save and raises the event; the caller then adjusts the total. A direct
 * SetStackableItem therefore needs the total corrected by its caller. Apart from this, a pickup
 * combo drives the sound's pitch, and a coroutine ages the timer that resets it.
 */
#include "battle/cargo/cargo_manager.h"

#include "app/app.h"
#include "characters/player/player.h"
#include "common/account/user_data_manager.h"
#include "common/saturating.h"
#include "common/sound/sound_manager.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "guidance/global_event_manager.h"
#include "world/items/stackable_item_helper.h"
#include "world/world_manager.h"

namespace Tavrel::ArcadeWorld::Battle::Cargo {

namespace {

constexpr float PITCH_PER_COMBO_STEP = 0.08F;

} // namespace

bool CargoManager::OnInit() {
    // The exchange lets this block run once per manager. A second pass would add another listener
    // and another coroutine, and the timer would age twice a frame.
    if (!std::exchange(_hasStartedCombo, true)) {
        _comboResetTimer.SetAlarmTime(_C_COMBO_RESET_DURATION);
        _comboResetTimer.AddAlarmListener(&CargoManager::ResetCombo);
        Halvora::Core::App::Coroutine(Co_AgeCombo());
    }
    if (!BindRecord())
        Log::Warning("[CargoInfo - OnInit] ManagedData is null !");
    return _saveData != nullptr;
}

void CargoManager::OnRelease() {
    RecordManager::OnRelease();
    OnChangeStackableItem.Clear();
}

void CargoManager::SetMaxCargo(int value) {
    // An unchanged value or a failed store ends here, with no save and no event.
    if (value == MaxCargo() || !Store(&SaveData_Cargo::MaxCargo, value))
        return;
    ReserveSave();
    OnChangeMaxCargo.Raise(value);
}

int CargoManager::TotalOf(const CargoItems& items) {
    int total = 0;
    for (const auto& [type, amount] : items)
        total = SaturatingAdd(total, std::max(amount, 0));
    return total;
}

void CargoManager::ReCalculateCurCargoAmount() {
    const CargoItems* items = CargoItemList();
    _curCargo = items ? TotalOf(*items) : 0;
}

int CargoManager::FreeRoom() {
    // Compared before subtracting: a load of 12 in a capacity of 10 gives 0, not -2.
    return MaxCargo() > _curCargo ? MaxCargo() - _curCargo : 0;
}

const CargoItems* CargoManager::CargoItemList() {
    const SaveData_Cargo* record = Data();
    return record ? &record->StackableItems : nullptr;
}

int CargoManager::GetStackableItemAmount(E_StackableItemType type) {
    SaveData_Cargo* record = Data();
    return record ? std::max(record->StackableItems[static_cast<int>(type)], 0) : 0;
}

void CargoManager::SetStackableItem(E_StackableItemType type, int amount) {
    SaveData_Cargo* record = Data();
    amount = std::max(amount, 0);
    if (!record || amount == GetStackableItemAmount(type))
        return;
    // A kind that drops to 0 loses its entry, so the item list gives it no form.
    if (amount > 0)
        record->StackableItems[static_cast<int>(type)] = amount;
    else
        record->StackableItems.erase(static_cast<int>(type));
    ReserveSave();
    OnChangeStackableItem.Raise(&record->StackableItems);
}

void CargoManager::AddStackableItem(E_StackableItemType type, int addAmount) {
    const int carried = GetStackableItemAmount(type);
    // Limited by the free room above and by what is carried below. With 8 of 10 in use, adding 5
    // takes 2; removing 4 of a kind that has 3 takes away 3.
    const int taken = std::clamp(addAmount, -carried, FreeRoom());
    SetStackableItem(type, carried + taken);
    _curCargo += taken;
    // Both counters get addAmount rather than taken, so in that first case 5 are counted though 2
    // were stored.
    GlobalEventManager::AddEventCount(E_GlobalEventType::Collect, addAmount, 0);
    GlobalEventManager::AddEventCount(E_GlobalEventType::Collect_SpecificObject, addAmount, static_cast<int>(type));
}

bool CargoManager::TryPayStackableItem(E_StackableItemType type, int payAmount) {
    if (payAmount < 0) {
        Log::Error("[CargoInfo.TryPayStackableItem] 음수 값을 지불하려 합니다! {}:{}", EnumName(type), payAmount);
        return false;
    }
    const int carried = GetStackableItemAmount(type);
    // A shortfall changes nothing: with 3 carried, paying 5 fails, while paying 3 succeeds and
    // empties the kind.
    if (carried < payAmount)
        return false;
    SetStackableItem(type, carried - payAmount);
    _curCargo -= payAmount;
    return true;
}

void CargoManager::ClearCargoToInventory() {
    if (const CargoItems* items = CargoItemList(); items && !items->empty()) {
        SoundManager::PlaySfx("UI_Purchase");
        if (const Player* player = WorldManager::Player())
            StackableItemHelper::SetSpreadPoint_WorldPos(*items, player->GetTransform().Position());
        // The amounts are copied into a map of their own and credited before the record is cleared
        // below; clearing first would leave nothing to credit.
        Halvora::Util::OrderedMap<E_StackableItemType, int> gains;
        for (const auto& [type, amount] : *items)
            gains[static_cast<E_StackableItemType>(type)] = std::max(amount, 0);
        UserDataManager::AddStackableItems(gains, false);
    }
    ClearAllStackableItem();
}

void CargoManager::ClearAllStackableItem() {
    if (SaveData_Cargo* record = Data())
        record->StackableItems.clear();
    // Raised even when the cargo was already empty, and with null when there is no record.
    OnChangeStackableItem.Raise(CargoItemList());
    _curCargo = 0;
    ReserveSave();
}

int CargoManager::Combo_Pitch() {
    // Counts 0 to 9 pass unchanged. From 10 on the last digit is kept and 10 added, so 19 gives
    // 19, 20 gives 10 and 25 gives 15.
    return _combo < comboPitchRotationCount ? _combo : _combo % comboPitchRotationCount + comboPitchRotationCount;
}

void CargoManager::AddSFXCombo() {
    ++_combo;
    _comboResetTimer.ReStartTimer();
}

void CargoManager::PlayComboSfx() {
    // The pitch is taken before the combo rises, so a first pickup plays at 1 and the fourth at 1
    // + 0.08 * 3 = 1.24. AddSFXCombo then restarts the reset timer, so a run lasts while pickups
    // follow closely enough.
    SoundManager::PlaySfx("AbsorbItem", 1, 1 + PITCH_PER_COMBO_STEP * static_cast<float>(Combo_Pitch()), 0);
    AddSFXCombo();
}

Routine CargoManager::Co_AgeCombo() {
    // Runs for as long as the app keeps the coroutine, since the timer advances only when it is
    // handed the elapsed time.
    while (true) {
        co_await NextFrame();
        _comboResetTimer.ElapsedTime(Time::DeltaTime());
    }
}

} // namespace Tavrel::ArcadeWorld::Battle::Cargo
