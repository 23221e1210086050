/*
 * Takes a building from locked through purchaseable to purchased and keeps its stored status in
 * step. Start waits for the stage to load, then Init obtains the status, prepares the purchase
 * place, applies the saved state and lets the subclass set itself up. Later changes come from the
 * tutorial, from UnlockBuilding or from payments at the place. Each state change goes through
 * ShowState, which writes the status and switches the models, then runs the subclass hook and
 * reserves a save.
 */
#include "world/buildings/building_base.h"

#include "engine/animation/animator.h"
#include "engine/scene/define_component.h"
#include "guidance/global_event_manager.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "world/buildings/building_manager.h"
#include "world/game_starter.h"
#include "world/places/purchase_place.h"

namespace Tavrel::ArcadeWorld::ForBuilding {

DEFINE_COMPONENT(BuildingBase, _id, _needCostType, _needCost, _model_ZeroProgress, _model_FullBuilt, _purchasePlace,
                 _forcePurchased, _unlockingTutoProgress)
DEFINE_COMPONENT(Building)

const int BuildingBase::ANIM_ACTIVE = Animator::Hash("active");
const int BuildingBase::ANIM_ACTIVE_IMMEDIATE = Animator::Hash("active_immediate");

void BuildingBase::Start() {
    StartRoutine(Co_Init());
}

Routine BuildingBase::Co_Init() {
    co_await GameStarter::Co_WaitUntilLoaded();
    Init();
}

void BuildingBase::Init() {
    if (_isInitialized)
        return;
    BuildingManager::RegistBuilding(*this, _baseData);
    // Without a status the building stays uninitialised, and unlocking, paying and purchasing do
    // nothing.
    if (!_baseData)
        return;
    // Comes before the state is applied, since ShowState locks and shows the place.
    InitPurchasePlace();

    // A restored purchase skips PurchasedBuilding, so it neither counts as a new build nor raises
    // OnPurchase.
    if (_forcePurchased || IsPurchased())
        UpdateState_Purchased(true);
    else if (OnBoardingManager::CurrentStep() >= _unlockingTutoProgress || IsUnlocked())
        UpdateState_Purchaseable();
    else
        UpdateState_Locked(false);
    // The state hooks called above run before this, so in a TypedBuildingBase Data() is still null
    // for them during Init.
    OnInit();
    _isInitialized = true;
    // Comes after OnInit, so that a purchase made here finds the subclass ready. A locked building
    // is refused, and UnlockBuilding tries again.
    BuyIfPaidInFull();
}

void BuildingBase::InitPurchasePlace() {
    if (!_purchasePlace)
        return;
    // A negative stored payment counts as nothing paid.
    _purchasePlace->Init(!IsUnlocked(), IsPurchased(), _needCostType, _needCost, std::max(_baseData->PaiedValue, 0));
    _purchasePlace->OnChangePaiedCost.Add(this, &BuildingBase::OnChangePaiedCost);
    _purchasePlace->OnSinglePurchased.Add(this, &BuildingBase::PurchasedBuilding);
}

// A stored payment may cover the cost, as after a price cut. The place then asks for nothing and would never report.
void BuildingBase::BuyIfPaidInFull() {
    // With a cost of 10, a stored 12 buys at once; a cost of 0 buys as soon as the building is
    // unlocked.
    if (_baseData->PaiedValue >= _needCost)
        PurchasedBuilding();
}

void BuildingBase::Release() {
    // The hook runs while the status is still there. Clearing the flag below lets Init run again.
    _OnRelease();
    _baseData = nullptr;
    _isInitialized = false;
    if (_purchasePlace)
        _purchasePlace->Release();
    OnUpdateState_Purchaseable.Clear();
    OnUpdateState_Purchased.Clear();
}

void BuildingBase::UnlockBuilding() {
    if (!_baseData || IsUnlocked())
        return;
    UpdateState_Purchaseable();
    BuyIfPaidInFull();
}

void BuildingBase::OnChangeTutoProgress(E_TutoProgress progress) {
    // A jump past the step unlocks too. If the building was unlocked earlier by other means,
    // UnlockBuilding does nothing and only the subscription ends.
    if (progress < _unlockingTutoProgress)
        return;
    UnlockBuilding();
    OnBoardingManager::OnChangeTutoProgress.Remove(this, &BuildingBase::OnChangeTutoProgress);
}

// What was paid has been taken from the cargo or the account, whose records are written on the next frame; so is this
// one, or a kill before a later write would lose the units from all three. Reservations within a frame make one write.
void BuildingBase::OnChangePaiedCost(int paiedCost) {
    if (!_baseData)
        return;
    _baseData->PaiedValue = paiedCost;
    BuildingManager::ReserveSave();
}

void BuildingBase::PurchasedBuilding() {
    // The place and BuyIfPaidInFull can both ask for the purchase; this keeps it from being
    // counted twice.
    if (!IsUnlocked() || IsPurchased())
        return;
    GlobalEventManager::AddEventCount(E_GlobalEventType::Build, 1, 0);
    GlobalEventManager::AddEventCount(E_GlobalEventType::Build_SpecificBuilding, 1, _id);
    _OnPurchase();
    // Listeners here still find IsPurchased false, as the status changes in the next call; those
    // of OnUpdateState_Purchased find it true.
    OnPurchase.Raise(this);
    UpdateState_Purchased(false);
}

void BuildingBase::UpdateState_Locked(bool /*immediate*/) {
    ShowState(false, false);
    _OnUpdateState_Locked();
    OnBoardingManager::OnChangeTutoProgress.Add(this, &BuildingBase::OnChangeTutoProgress);
    BuildingManager::ReserveSave();
}

void BuildingBase::UpdateState_Purchaseable() {
    ShowState(true, false);
    _OnUpdateState_Purchaseable();
    OnUpdateState_Purchaseable.Raise(this);
    BuildingManager::ReserveSave();
}

void BuildingBase::UpdateState_Purchased(bool immediate) {
    if (auto* buildUp = _model_FullBuilt ? _model_FullBuilt->GetComponent<Animator>() : nullptr)
        buildUp->SetEnabled(!immediate);
    ShowState(true, true);
    _OnUpdateState_Purchased();
    OnUpdateState_Purchased.Raise(this);
    BuildingManager::ReserveSave();
}

// Locked shows the unbuilt model alone, purchaseable adds the place, and purchased leaves just the
// built model. The lock is not touched on purchase, as the place is hidden then.
void BuildingBase::ShowState(bool isUnlocked, bool isPurchased) {
    SetIsUnlocked(isUnlocked);
    SetIsPurchased(isPurchased);
    if (_purchasePlace && !isPurchased)
        _purchasePlace->SetLock(!isUnlocked, false);
    SetVisible_Model_ZeroProgress(!isPurchased);
    SetVisible_Model_FullBuilt(isPurchased);
    SetVisible_PurchasePlace(isUnlocked && !isPurchased);
}

void BuildingBase::SetIsUnlocked(bool isUnlocked) {
    if (_baseData)
        _baseData->Unlocked = isUnlocked;
}

void BuildingBase::SetIsPurchased(bool isPurchased) {
    // Level serves as the purchased flag: this writes 1 or 0, while IsPurchased takes any value
    // but 0 as bought.
    if (_baseData)
        _baseData->Level = isPurchased ? 1 : 0;
}

bool BuildingBase::Visible_Model_ZeroProgress() const {
    return _model_ZeroProgress && _model_ZeroProgress->IsActiveSelf();
}

void BuildingBase::SetVisible_Model_ZeroProgress(bool visible) {
    if (_model_ZeroProgress)
        _model_ZeroProgress->SetActive(visible);
}

bool BuildingBase::Visible_Model_FullBuilt() const {
    return _model_FullBuilt && _model_FullBuilt->IsActiveSelf();
}

void BuildingBase::SetVisible_Model_FullBuilt(bool visible) {
    if (_model_FullBuilt)
        _model_FullBuilt->SetActive(visible);
}

bool BuildingBase::Visible_PurchasePlace() const {
    return _purchasePlace && _purchasePlace->IsObjectActive();
}

void BuildingBase::SetVisible_PurchasePlace(bool visible) {
    if (_purchasePlace)
        _purchasePlace->SetObjectActive(visible);
}

void BuildingBase::Validate() const {
    // A forced building is purchased during Init, so it needs neither a place nor a price.
    if (_forcePurchased)
        return;
    if (!_purchasePlace)
        ReportProblem("has no purchase place");
    if (_needCostType == E_StackableItemType::Unknown || _needCostType == E_StackableItemType::Stackable_Gold)
        ReportProblem("is priced in nothing that the hero can gather");
}

} // namespace Tavrel::ArcadeWorld::ForBuilding
