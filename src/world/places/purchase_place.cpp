/*
 * Collects a cost from the hero while he stands on the pad. Entering starts a short timer, whose
 * alarm starts a routine that asks for one unit at a time; each unit is counted in _unitsInFlight
 * when it leaves him and moves to _paiedCost when it lands. SetPaiedCost decides when a purchase
 * is made and raises the events that signs and models follow. Leaving the pad stops both timer and
 * routine, but units already sent still land.
 */
#include "world/places/purchase_place.h"

#include "battle/cargo/cargo_manager.h"
#include "common/haptic_util.h"
#include "common/time/time_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/define_component.h"
#include "world/items/stackable_item_helper.h"

namespace Tavrel::ArcadeWorld::Interaction {

DEFINE_COMPONENT(PurchasePlace, _isRepeatPurchasable, _isLocked, _isPurchased, _needCostType, _needCost, _paiedCost,
                 _inlet)

void PurchasePlace::Start() {
    _enterDurationTimer.AddAlarmListener(this, &PurchasePlace::StartRequestingItemFromPlayer);
    _enterDurationTimer.SetAlarmTime(WAIT_FOR_START_REQUEST);
    // Passes the current fields back through the setters, so that listeners added before Start
    // hear the values the place begins with.
    ResetVariables(_isLocked, _isPurchased, _needCostType, _needCost, _paiedCost);
}

void PurchasePlace::Update() {
    _enterDurationTimer.ElapsedTime(TimeManager::deltaTime());
}

void PurchasePlace::Init(bool isLock, bool isPurchased, E_StackableItemType needCostType, int needCost, int paiedCost) {
    if (_isInit)
        return;
    ResetVariables(isLock, isPurchased, needCostType, needCost, paiedCost);
    OnInit();
    _isInit = true;
}

void PurchasePlace::ResetVariables(bool isLock, bool isPurchased, E_StackableItemType needCostType, int needCost,
                                   int paiedCost) {
    SetIsLocked(isLock);
    ResetCost(isPurchased, needCostType, needCost, paiedCost);
}

void PurchasePlace::ResetCostData(E_StackableItemType /*rewardItemType*/, E_StackableItemType needCostType,
                                  int needCost, int paiedCost) {
    // The routine counts down from the old cost, so it must end before a new cost is set.
    StopRequestingItemFromPlayer();
    ResetCost(false, needCostType, needCost, paiedCost);
}

void PurchasePlace::ResetCost(bool isPurchased, E_StackableItemType needCostType, int needCost, int paiedCost) {
    SetIsPurchased(isPurchased);
    SetNeedCostType(needCostType);
    // The need goes in before the paid amount, because SetPaiedCost compares the two. Going from a
    // need of 10 to 50 with 20 paid, the other order would take 20 >= 10 for a purchase. The paid
    // event that follows also lets listeners redraw against the new need.
    SetNeedCost(needCost);
    SetPaiedCost(paiedCost);
}

void PurchasePlace::Release() {
    OnRelease();
    // These resets come before the Clear calls, so listeners still hear them.
    SetIsLocked(false);
    SetPaiedCost(0);
    OnCostItemTypeChanged.Clear();
    OnChangePaiedCost.Clear();
    OnSinglePurchased.Clear();
    OnPurchasedChanged.Clear();
    OnLockChanged.Clear();
    StopAllRoutines();
}

void PurchasePlace::SetIsRepeatPurchasable(bool value) {
    _isRepeatPurchasable = value;
    if (value && _isPurchased)
        SetIsPurchased(false);
}

void PurchasePlace::SetIsLocked(bool value) {
    _isLocked = value;
    OnLockChanged.Raise(value);
}

void PurchasePlace::SetLock(bool value, bool invokeEvent) {
    if (!invokeEvent && value == _isLocked)
        return;
    SetIsLocked(value);
    OnSetLock(value);
}

void PurchasePlace::SetIsPurchased(bool value) {
    _isPurchased = value;
    OnPurchasedChanged.Raise(value);
}

void PurchasePlace::SetNeedCostType(E_StackableItemType type) {
    _needCostType = type;
    OnCostItemTypeChanged.Raise(type);
}

void PurchasePlace::SetNeedCost(int cost) {
    _needCost = cost;
    // Raising the need above what was paid reopens the place: 10 paid and a new cost of 15 leaves
    // 5 to pay.
    if (_isPurchased && _paiedCost < cost)
        SetIsPurchased(false);
}

void PurchasePlace::SetPaiedCost(int value) {
    _paiedCost = value;
    if (!_isPurchased && value >= _needCost) {
        // With a need of 10 and a value of 13, a repeatable place makes one purchase and keeps 3,
        // while a single one is capped at 10 and closes.
        _paiedCost = _isRepeatPurchasable ? value - _needCost : _needCost;
        if (!_isRepeatPurchasable)
            SetIsPurchased(true);
        OnSinglePurchased.Raise();
    }
    // Sends the field, not the argument, since the purchase above may have changed it.
    OnChangePaiedCost.Raise(_paiedCost);
}

float PurchasePlace::PaiedRate() const {
    return _needCost > 0 ? Clamp01(static_cast<float>(_paiedCost) / static_cast<float>(_needCost)) : 0;
}

void PurchasePlace::OnTriggerEnter(Collider& other) {
    if (IsInteractable() && _player && _player->GetCollider() == &other)
        _enterDurationTimer.ReStartTimer();
}

void PurchasePlace::OnTriggerExit(Collider& other) {
    // Does not ask IsInteractable, so a pad that was locked or bought under the hero still stops
    // its timer and routine.
    if (!_player || _player->GetCollider() != &other)
        return;
    _enterDurationTimer.Stop();
    StopRequestingItemFromPlayer();
}

void PurchasePlace::StartRequestingItemFromPlayer() {
    StopRequestingItemFromPlayer();
    _co_RequstingCostItem = StartRoutine(Co_RequestingCostItemToPlayer());
}

// It counts what it has asked for, not what has arrived, so units still in the air are not asked for again.
Routine PurchasePlace::Co_RequestingCostItemToPlayer() {
    // With 10 needed and 7 paid, open starts at 3 and the loop ends after three single units,
    // landed or not. A repeatable place goes on until the hero pays nothing or the routine is
    // stopped.
    for (int open = RemainingCost(); _player && (_isRepeatPurchasable || open > 0);) {
        int paid = 0;
        _player->RespondRequestItemFromPurchasePlace(_needCostType, 1, paid);
        if (paid == 0)
            co_return;
        SendPayment(paid);
        open -= paid;
        CargoManager::AddSFXCombo();
        HapticUtil::Haptic(HapticType::LightImpact);
        co_await WaitForSeconds(REQUEST_INTERVAL);
    }
}

void PurchasePlace::SendPayment(int amount) {
    // Counted before the pieces are sent, because LandPayment accepts no more than this counter
    // holds, also when it is called directly below.
    _unitsInFlight += amount;
    const auto land = [place = Ref(this)](int landed) {
        if (place)
            place->LandPayment(landed);
    };
    Transform* inlet = _inlet ? _inlet.Get() : &GetTransform();
    if (!StackableItemHelper::InsertIntoPurchasePlace(_needCostType, amount, &_player->GetTransform(), inlet, land))
        LandPayment(amount);
}

void PurchasePlace::LandPayment(int amount) {
    // Keeps a unit from counting twice. If 3 units are in flight and SettleUnitsInFlight counts
    // them early, the counter drops to 0, and each later landing of 1 gives min(1, 0) = 0 and adds
    // nothing.
    const int uncounted = std::min(amount, _unitsInFlight);
    _unitsInFlight -= uncounted;
    if (uncounted > 0)
        AddPaiedCost(uncounted);
}

} // namespace Tavrel::ArcadeWorld::Interaction
