/*
 * Runs the buttons with which a slot is chosen or bought. Both kinds subscribe to the shop's
 * change of slot count and then apply the current count, so they start out right and stay so. A
 * purchase button also follows the account to recolour its price, and a touch asks the shop to
 * sell the next slot. The price is read from the shop once, in Init, and redrawn from the stored
 * copy.
 */
#include "progression/cards/slot_buttons.h"

#include "common/account/user_data_manager.h"
#include "common/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/scene/define_component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Tavrel::Cards {

DEFINE_COMPONENT(SlotChooser, BTN_Select, _slotIndex)
DEFINE_COMPONENT(SlotPurchaseButton, BTN_Purchase, GO_LockFrame, IMG_Icon, TMP_Price, _slotIndex, OnTouch)

bool SlotChooser::Visible() const {
    return BTN_Select && BTN_Select->IsObjectActive();
}

void SlotChooser::SetVisible(bool visible) {
    if (Button* button = Linked(BTN_Select, "BTN_Select"))
        button->SetObjectActive(visible);
}

void SlotChooser::Follow(const SlotShop& shop) {
    shop.onChangeCount.Add(this, &SlotChooser::UpdateVisible);
    // The event reports only later changes, so the present count has to be applied by hand.
    UpdateVisible(shop.unlockedCount());
}

void SlotPurchaseButton::Init() {
    // -1 marks an index that was never set. Such a button subscribes to nothing and ignores later
    // updates and touches.
    if (_slotIndex == -1)
        return Log::Error("[{0}] 슬롯 값이 지정되지 않았습니다. (_slotIndex={1}, gameObject = {2})", _logName,
                          _slotIndex, GetGameObject().Name());

    const Price price = _shop.PriceOf(_slotIndex);
    CostType = price.type;
    CostAmount = price.amount;
    ShowPrice();
    // The colour follows the account, which can also change while the screen is open.
    UserDataManager::OnChangeGem.Add(this, [this](int) { ShowPrice(); });
    // Unlike the gem event, this one names the type that changed, so changes of other resources
    // cause no redraw.
    UserDataManager::OnChangeStackableItem.Add(this, [this](E_StackableItemType type, int) {
        if (type == CostType)
            ShowPrice();
    });
    _shop.onChangeCount.Add(this, &SlotPurchaseButton::UpdateVisible);
    UpdateVisible(_shop.unlockedCount());
}

// Slots are sold in order. With 2 unlocked, slots 0 and 1 show neither part, slot 2 shows the
// purchase button, and slot 3 and above show the lock frame.
void SlotPurchaseButton::UpdateVisible(int unlockedCount) {
    if (_slotIndex == -1)
        return;
    SetVisible_PurchaseButton(_slotIndex == unlockedCount);
    SetVisible_LockFrame(_slotIndex > unlockedCount);
}

void SlotPurchaseButton::OnTouch() {
    if (_slotIndex == -1)
        return Log::Error("[{0}] 슬롯 값이 지정되지 않았습니다. (_slotIndex={1})", _logName, _slotIndex);
    // The shop is given no index: it sells the next slot, which is the one whose purchase button
    // is visible. The sound is kept for a purchase that succeeded.
    if (_shop.TryPurchaseNext())
        SoundManager::PlaySfx("UI_Purchase");
}

bool SlotPurchaseButton::Visible_PurchaseButton() const {
    return BTN_Purchase && BTN_Purchase->IsObjectActive();
}

void SlotPurchaseButton::SetVisible_PurchaseButton(bool visible) {
    if (Button* button = Linked(BTN_Purchase, "BTN_Purchase"))
        button->SetObjectActive(visible);
}

// The frame is optional: Validate does not ask for it, and a button without one just skips this.
void SlotPurchaseButton::SetVisible_LockFrame(bool visible) {
    if (GO_LockFrame)
        GO_LockFrame->SetActive(visible);
}

void SlotPurchaseButton::OnButtonEvent(Button* button) {
    if (button == BTN_Purchase)
        OnTouch();
}

void SlotPurchaseButton::ShowPrice() {
    // The icon and the label are dereferenced below, so a button with missing parts shows no
    // price.
    if (!IsWhole())
        return;
    Price{CostType, CostAmount}.Show(*IMG_Icon, *TMP_Price);
}

void SlotPurchaseButton::Validate() const {
    if (!BTN_Purchase || !IMG_Icon || !TMP_Price)
        return ReportProblem("it needs a button, an icon and a price");
    // The range is tested first, so the shop is asked for a price only for an index within its
    // limit.
    if (_slotIndex < 0 || _slotIndex >= _shop.limit || _shop.PriceOf(_slotIndex).type == E_StackableItemType::Unknown)
        ReportProblem("_slotIndex is not a slot that has a price");
}

} // namespace Tavrel::Cards
