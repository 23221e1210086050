#pragma once

#include "progression/cards/closable_view.h"

namespace Tavrel::Cards {

class EquipSlotView;
class InventoryView;

// A collection's full screen: its slots above and its cards below.
class ManagementView : public ClosableView {
    DECLARE_COMPONENT(ManagementView, ClosableView)

public:
    Ref<Button> BTN_BgBlack;
    Ref<Button> BTN_Close;

    void Validate() const override;
    // Without its slots or its inventory the screen opens empty.
    void Init();
    void Show(Callback onClose = {});
    void Hide();

    // The list gives way to this card, and the slots offer to take it. For allies as well.
    void EnterWeaponChooseEquipSlotMode(int selectedWeapon_AcquireId);
    void ExitWeaponChooseEquipSlotMode();

    void OnButtonEvent(Button* button) override;

private:
    Ref<EquipSlotView> _equipSlotView;
    Ref<InventoryView> _inventoryView;
};

} // namespace Tavrel::Cards
