/*
 * Keeps the sign of a purchase place in step with it. Awake subscribes to the place's events and
 * then reads its present state once; after that each event refreshes its part of the sign. The
 * lock decides which of the two panels is shown, and the cost figures are redrawn whenever the
 * cost panel appears.
 */
#include "world/places/ui_purchase_place_infos.h"

#include "engine/core/log.h"
#include "engine/scene/define_component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "world/items/stackable_item_helper.h"
#include "world/places/purchase_place.h"

namespace Tavrel::ArcadeWorld::Interaction {

DEFINE_COMPONENT(UI_PurchasePlaceInfos, _hostPurchasePlace, _panelLock, _panelCost, _costIcon, _costFill,
                 _remainingCost)

void UI_PurchasePlaceInfos::Awake() {
    // Without a place the sign subscribes to nothing and keeps the look it was given.
    if (!_hostPurchasePlace)
        return Log::Error("[UI_PurchasePlaceInfos] PurchasePlace가 바인드 되지 않았습니다!");
    _hostPurchasePlace->OnCostItemTypeChanged.Add(this, &UI_PurchasePlaceInfos::SetCostItemType);
    _hostPurchasePlace->OnChangePaiedCost.Add(this, [this](int /*paiedCost*/) { UpdatePaidUI(); });
    _hostPurchasePlace->OnLockChanged.Add(this, &UI_PurchasePlaceInfos::SetLockUIVisible);
    _hostPurchasePlace->OnPurchasedChanged.Add(this, &UI_PurchasePlaceInfos::FinishPurchase);
    // Events raised before this point were missed, so the current state is read directly.
    SyncFullDataWithHostPurchasePlace();
}

void UI_PurchasePlaceInfos::SetCostItemType(E_StackableItemType type) {
    if (!IsWhole())
        return;
    // A place has no kind until its owner has initialised it.
    _costIcon->SetSprite(type == E_StackableItemType::Unknown ? nullptr : StackableItemHelper::GetItemIcon(type));
}

void UI_PurchasePlaceInfos::UpdatePaidUI() {
    if (!IsWhole())
        return;
    if (!_hostPurchasePlace)
        return;
    _costFill->SetFillAmount(_hostPurchasePlace->PaiedRate());
    // The remainder turns negative when the need is lowered below what was paid: 8 paid against 5
    // gives -3, shown as 0.
    _remainingCost->SetText(std::to_string(std::max(_hostPurchasePlace->RemainingCost(), 0)));
}

void UI_PurchasePlaceInfos::SetLockUIVisible(bool visible) {
    if (!IsWhole())
        return;
    _panelLock->SetActive(visible);
    // The panels exclude each other, so showing the lock hides the cost and removing it brings the
    // cost back.
    SetCostUIVisible(!visible);
}

void UI_PurchasePlaceInfos::SetCostUIVisible(bool visible) {
    if (!IsWhole())
        return;
    _panelCost->SetActive(visible);
    if (visible)
        UpdatePaidUI();
}

void UI_PurchasePlaceInfos::SyncFullDataWithHostPurchasePlace() {
    if (!_hostPurchasePlace)
        return;
    SetCostItemType(_hostPurchasePlace->NeedCostType());
    // This also refreshes the fill and the number of an unlocked place, through SetCostUIVisible;
    // a locked one gets them when its lock goes.
    SetLockUIVisible(_hostPurchasePlace->IsLocked());
}

void UI_PurchasePlaceInfos::Validate() const {
    if (!_hostPurchasePlace || !_panelLock || !_panelCost || !_costIcon || !_costFill || !_remainingCost)
        ReportProblem("needs a purchase place, both panels, an icon, a fill and a text");
}

} // namespace Tavrel::ArcadeWorld::Interaction
