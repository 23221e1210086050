#pragma once

#include "common/time/game_timer.h"
#include "engine/core/event.h"
#include "foundation/behaviour_base.h"
#include "world/places/purchasable_character.h"

namespace Tavrel::ArcadeWorld::Interaction {

// A pad that draws its cost from the hero who stands on it, one flying unit at a time. It saves nothing: its owner
// stores what has been paid. Every setter announces its value, changed or not.
class PurchasePlace : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(PurchasePlace, Halvora::Util::BehaviourBase)

public:
    static constexpr float WAIT_FOR_START_REQUEST = 0.3F;
    static constexpr float REQUEST_INTERVAL = 0.06F;

    Event<E_StackableItemType> OnCostItemTypeChanged;
    Event<int> OnChangePaiedCost;
    Event<> OnSinglePurchased;
    Event<bool> OnPurchasedChanged;
    Event<bool> OnLockChanged;

    static IPurchasableCharacter* Player() { return _player; }
    static void SetPlayer(IPurchasableCharacter* player) { _player = player; }

    // Only the first call counts.
    void Init(bool isLock, bool isPurchased, E_StackableItemType needCostType, int needCost, int paiedCost);
    void ResetVariables(bool isLock, bool isPurchased, E_StackableItemType needCostType, int needCost, int paiedCost);
    void ResetCostData(E_StackableItemType rewardItemType, E_StackableItemType needCostType, int needCost,
                       int paiedCost);
    void Release();

    bool IsRepeatPurchasable() const { return _isRepeatPurchasable; }
    void SetIsRepeatPurchasable(bool value);
    bool IsLocked() const { return _isLocked; }
    void SetIsLocked(bool value);
    // Without `invokeEvent`, the same value again does nothing.
    void SetLock(bool value, bool invokeEvent);
    bool IsPurchased() const { return _isPurchased; }
    void SetIsPurchased(bool value);
    E_StackableItemType NeedCostType() const { return _needCostType; }
    void SetNeedCostType(E_StackableItemType type);
    int NeedCost() const { return _needCost; }
    void SetNeedCost(int cost);
    int PaiedCost() const { return _paiedCost; }
    // Reaching the need makes one purchase. A repeatable place keeps the surplus and stays open.
    void SetPaiedCost(int value);
    void AddPaiedCost(int value) { SetPaiedCost(_paiedCost + value); }

    bool IsInteractable() const { return !_isLocked && !_isPurchased && _needCost >= 1 && _paiedCost < _needCost; }
    int RemainingCost() const { return _needCost - _paiedCost; }
    // In 0..1; 0 when there is no need.
    float PaiedRate() const;

    void StartRequestingItemFromPlayer();
    void StopRequestingItemFromPlayer() { _co_RequstingCostItem.Stop(); }
    // Counts the units that have left the hero and not yet landed, so that a last save misses none.
    void SettleUnitsInFlight() { LandPayment(_unitsInFlight); }
    int UnitsInFlight() const { return _unitsInFlight; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    virtual void OnInit() {}
    virtual void OnRelease() {}
    virtual void OnSetLock(bool /*value*/) {}

private:
    void ResetCost(bool isPurchased, E_StackableItemType needCostType, int needCost, int paiedCost);
    Routine Co_RequestingCostItemToPlayer();
    void SendPayment(int amount);
    void LandPayment(int amount);

    static inline Ref<IPurchasableCharacter> _player;

    bool _isRepeatPurchasable = false;
    bool _isInit = false;
    bool _isLocked = false;
    bool _isPurchased = false;
    E_StackableItemType _needCostType = E_StackableItemType::Unknown;
    int _needCost = 10;
    int _paiedCost = 0;
    int _unitsInFlight = 0;
    // Where the paid pieces land, if not on the pad itself, where the hero hides them.
    Ref<Transform> _inlet;
    GameTimer _enterDurationTimer;
    RoutineHandle _co_RequstingCostItem;
};

} // namespace Tavrel::ArcadeWorld::Interaction

namespace Tavrel {
using ArcadeWorld::Interaction::PurchasePlace;
} // namespace Tavrel
