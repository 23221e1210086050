#pragma once

#include "progression/cards/slot_shop.h"
#include "ui_kit/ui_base.h"

namespace Tavrel::Cards {

// Lies over a slot while the player is choosing where a card goes. Only those of unlocked slots show.
class SlotChooser : public UIBase {
    DECLARE_COMPONENT(SlotChooser, UIBase)

public:
    Ref<Button> BTN_Select;

    void UpdateVisible(int unlockedCount) { SetVisible(_slotIndex != -1 && _slotIndex < unlockedCount); }
    bool Visible() const;
    void SetVisible(bool visible);

protected:
    void Follow(const SlotShop& shop);

    int _slotIndex = -1;
};

// Lies over a slot that is not bought yet: a price on the next one for sale, and a lock on those after it.
class SlotPurchaseButton : public UIBase {
    DECLARE_COMPONENT(SlotPurchaseButton, UIBase)

public:
    Ref<Button> BTN_Purchase;
    // Optional.
    Ref<GameObject> GO_LockFrame;
    Ref<Image> IMG_Icon;
    Ref<Text> TMP_Price;

    E_StackableItemType CostType = E_StackableItemType::Unknown;
    int CostAmount = Price::UNPAYABLE;

    void Init();
    void UpdateVisible(int unlockedCount);
    void OnTouch();

    bool Visible_PurchaseButton() const;
    void SetVisible_PurchaseButton(bool visible);
    bool Visible_LockFrame() const { return GO_LockFrame && GO_LockFrame->IsActiveSelf(); }
    void SetVisible_LockFrame(bool visible);

    void OnButtonEvent(Button* button) override;
    void Validate() const override;

protected:
    SlotPurchaseButton(const SlotShop& shop, std::string_view logName) : _shop(shop), _logName(logName) {}

private:
    void ShowPrice();

    int _slotIndex = -1;

    const SlotShop& _shop;
    std::string_view _logName;
};

} // namespace Tavrel::Cards
