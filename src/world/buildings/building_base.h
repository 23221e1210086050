#pragma once

#include "engine/core/event.h"
#include "foundation/behaviour_base.h"
#include "save_data/status/building_status.h"
#include "save_data/status/tuto_progress.h"
#include "statics/enums/stackable_item_type.h"

#include <memory>

namespace Tavrel::ArcadeWorld::Interaction {
class PurchasePlace;
}

namespace Tavrel::ArcadeWorld::ForBuilding {

// Something that the hero raises by paying at its purchase place. It is locked until the tutorial reaches its step or a
// torch unlocks it, then purchaseable, then purchased for good. One that has no status, as its id is taken, does
// nothing.
class BuildingBase : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(BuildingBase, Halvora::Util::BehaviourBase)

public:
    static const int ANIM_ACTIVE;
    static const int ANIM_ACTIVE_IMMEDIATE;

    Event<BuildingBase*> OnPurchase;
    Event<BuildingBase*> OnUpdateState_Purchaseable;
    Event<BuildingBase*> OnUpdateState_Purchased;

    int ID() const { return _id; }
    bool IsInitialized() const { return _isInitialized; }
    virtual E_BuildingSaveDataType SaveDataType() const = 0;
    virtual bool IsUnlocked() const { return _baseData && _baseData->Unlocked; }
    virtual void SetIsUnlocked(bool isUnlocked);
    virtual bool IsPurchased() const { return _baseData && _baseData->Level != 0; }
    virtual void SetIsPurchased(bool isPurchased);
    Interaction::PurchasePlace* GetPurchasePlace() const { return _purchasePlace; }

    bool Visible_Model_ZeroProgress() const;
    void SetVisible_Model_ZeroProgress(bool visible);
    bool Visible_Model_FullBuilt() const;
    void SetVisible_Model_FullBuilt(bool visible);
    bool Visible_PurchasePlace() const;
    void SetVisible_PurchasePlace(bool visible);

    // Runs by itself once the stage has loaded.
    void Init();
    void Release();

    void UnlockBuilding();
    void PurchasedBuilding();
    void OnChangePaiedCost(int paiedCost);
    void OnChangeTutoProgress(E_TutoProgress progress);

    void Start() override;
    void Validate() const override;

protected:
    // Runs after the saved state has been applied.
    virtual void OnInit() = 0;
    virtual void _OnRelease() = 0;
    virtual void UpdateState_Locked(bool immediate);
    virtual void _OnUpdateState_Locked() = 0;
    virtual void _OnUpdateState_Purchaseable() = 0;
    virtual void _OnUpdateState_Purchased() = 0;
    virtual void _OnPurchase() = 0;

    std::shared_ptr<BuildingStatusBase> _baseData;

private:
    Routine Co_Init();
    void InitPurchasePlace();
    void BuyIfPaidInFull();
    void UpdateState_Purchaseable();
    // Unless immediate, the built model plays its build-up.
    void UpdateState_Purchased(bool immediate);
    void ShowState(bool isUnlocked, bool isPurchased);

    int _id = 1;
    E_StackableItemType _needCostType = E_StackableItemType::Unknown;
    int _needCost = 10;
    Ref<GameObject> _model_ZeroProgress;
    Ref<GameObject> _model_FullBuilt;
    Ref<Interaction::PurchasePlace> _purchasePlace;
    bool _forcePurchased = false;
    E_TutoProgress _unlockingTutoProgress = E_TutoProgress::None;
    bool _isInitialized = false;
};

// A building with its status as a T. Its hooks do nothing, so that each building overrides only its own.
template <std::derived_from<BuildingStatusBase> T>
class TypedBuildingBase : public BuildingBase {
public:
    // Null before OnInit, and when the stored status is of another class.
    T* Data() const { return _data.get(); }
    E_BuildingSaveDataType SaveDataType() const override { return E_BuildingSaveDataType::BasicBuilding; }

protected:
    void OnInit() override { _data = std::dynamic_pointer_cast<T>(_baseData); }
    void _OnRelease() override { _data = nullptr; }
    void _OnUpdateState_Locked() override {}
    void _OnUpdateState_Purchaseable() override {}
    void _OnUpdateState_Purchased() override {}
    void _OnPurchase() override {}

private:
    std::shared_ptr<T> _data;
};

// A building that only stands there.
class Building final : public TypedBuildingBase<BuildingStatusBase> {
    DECLARE_COMPONENT(Building, TypedBuildingBase<BuildingStatusBase>)
};

} // namespace Tavrel::ArcadeWorld::ForBuilding

namespace Tavrel {
using ArcadeWorld::ForBuilding::BuildingBase;
} // namespace Tavrel
