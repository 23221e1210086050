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
    _homePlace->Init();
    _homePlace->OnPlayerEnter.Add(this, &BonFire::OpenChestBox);
    _homePlace->OnPlayerExit.Add(this, &BonFire::CloseChestBox);
    if (!IsPurchased())
        _homePlace->SetObjectActive(false);
}

void BonFire::OpenChestBox(Transform* /*tf_Player*/) {
    _chestBoxAnim->Play("Box_Open");
}

void BonFire::CloseChestBox() {
    _chestBoxAnim->Play("Box_Close");
}

void BonFire::_OnUpdateState_Purchased() {
    if (!OnBoardingManager::Visible_UI_Ability())
        OnBoardingManager::SetVisible_UI_Ability(true);
    OnBoardingManager::SetIsBoneFireUnlocked(true);
    _homePlace->SetObjectActive(true);
    OnBoardingManager::ReserveSave();
}

void BonFire::_OnPurchase() {
    GlobalEventManager::AddEventCount(E_GlobalEventType::Build_BonFire, 1, 0);
}

void BonFire::Validate() const {
    TypedBuildingBase::Validate();
    if (!_chestBoxAnim || !_homePlace || !_tf_NPC_Cain)
        ReportProblem("needs a chest animator, a home place and a spot for the guide");
}

} // namespace Tavrel::ArcadeWorld::ForBuilding
