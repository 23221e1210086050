/*
 * Ties the home place and its chest to the state of the building: the place is hidden until the
 * purchase, and the player's coming and going there plays the chest's animations.
 */
#include "world/buildings/bon_fire.h"

#include "engine/animation/animator.h"
#include "engine/scene/define_component.h"
#include "guidance/global_event_manager.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "world/places/home_place.h"

namespace Tavrel::ArcadeWorld::ForBuilding {

DEFINE_COMPONENT(BonFire, _chestBoxAnim, _homePlace, _tf_NPC_Cain)

void BonFire::OnInit() {
    TypedBuildingBase::OnInit();
    HomePlace* home = Linked(_homePlace, "_homePlace");
    if (!home)
        return;
    home->Init();
    home->OnPlayerEnter.Add(this, &BonFire::OpenChestBox);
    home->OnPlayerExit.Add(this, &BonFire::CloseChestBox);
    // The base applies the saved state before OnInit, so for a building already bought the place
    // has been shown by now and must stay so.
    if (!IsPurchased())
        home->SetObjectActive(false);
}

void BonFire::OpenChestBox(Transform* /*tf_Player*/) {
    if (Animator* animator = Linked(_chestBoxAnim, "_chestBoxAnim"))
        animator->Play("Box_Open");
}

void BonFire::CloseChestBox() {
    if (Animator* animator = Linked(_chestBoxAnim, "_chestBoxAnim"))
        animator->Play("Box_Close");
}

// Runs on loading a bought building as well as on buying it, so what is done here has to bear
// repeating.
void BonFire::_OnUpdateState_Purchased() {
    if (!OnBoardingManager::Visible_UI_Ability())
        OnBoardingManager::SetVisible_UI_Ability(true);
    OnBoardingManager::SetIsBoneFireUnlocked(true);
    if (HomePlace* home = Linked(_homePlace, "_homePlace"))
        home->SetObjectActive(true);
    OnBoardingManager::ReserveSave();
}

void BonFire::_OnPurchase() {
    // Counted here because this hook runs only on a real purchase, not on loading. It adds to the
    // two general build events of PurchasedBuilding.
    GlobalEventManager::AddEventCount(E_GlobalEventType::Build_BonFire, 1, 0);
}

void BonFire::Validate() const {
    TypedBuildingBase::Validate();
    if (!_chestBoxAnim || !_homePlace || !_tf_NPC_Cain)
        ReportProblem("needs a chest animator, a home place and a spot for the guide");
}

} // namespace Tavrel::ArcadeWorld::ForBuilding
