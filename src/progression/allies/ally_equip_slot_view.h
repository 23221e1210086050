/*
 * Lets the player put allies into equip slots and buy further slots. The view fills its tiles from
 * AllyManager's ids by slot, and enters choose mode with the id of the ally that is waiting for a
 * place. A choose button reports the touched slot's index through its event, while the purchase
 * button works on the ally slot shop. The shared slot classes supply the modes and the tiles.
 */
#pragma once

#include "progression/allies/ally_manager.h"
#include "progression/cards/equip_slot_view.h"

namespace Tavrel::ForAlly {

using AllyChooseEquipSlotButton_Base = Cards::SlotChooser;

// Offers one slot to the ally that is being placed.
class AllyChooseEquipSlotButton final : public AllyChooseEquipSlotButton_Base {
    DECLARE_COMPONENT(AllyChooseEquipSlotButton, AllyChooseEquipSlotButton_Base)

public:
    // With the slot's index.
    Event<int> OnTouched;

    void Init(std::function<void(int)> onTouched);
    void OnButtonEvent(Button* button) override;
};

using AllyPurchaseEquipSlotButton_Base = Cards::SlotPurchaseButton;

// Sells one ally slot.
class AllyPurchaseEquipSlotButton final : public AllyPurchaseEquipSlotButton_Base {
    DECLARE_COMPONENT(AllyPurchaseEquipSlotButton, AllyPurchaseEquipSlotButton_Base)

public:
    Ref<Text> TMP_OPEN;

    // The shop is handed to the shared button here, so the slot limit, the prices and the saving
    // come from AllyManager.
    AllyPurchaseEquipSlotButton() : SlotPurchaseButton(AllyManager::SLOT_SHOP, "AllyPurchaseEquipSlotButton") {}
};

using AllyEquipSlotView_Base = Cards::EquipSlotView;

// The ally screen's slots.
class AllyEquipSlotView final : public AllyEquipSlotView_Base {
    DECLARE_COMPONENT(AllyEquipSlotView, AllyEquipSlotView_Base)

public:
    // The heading.
    Ref<Text> TMP_MainWeapon;

    void Init() override;
    // Reads the slots from the manager at each refresh, so call it again after the slots change.
    void RefreshUI() override { FillTiles(AllyManager::EquipingAllyId_List()); }

    int CurSelectedAlly_AcquireId() const { return _selectedId; }
    void EnterAllyChooseEquipSlotMode(int selectedAlly_AcquireId) { EnterChooseMode(selectedAlly_AcquireId); }
    void ExitAllyChooseEquipSlotMode() { ExitChooseMode(); }
    void EquipItemToSlot(int slotIndex);

private:
    void Subscribe() override;
    void Unsubscribe() override { AllyManager::RemoveChangeListeners(this); }

    std::vector<Ref<AllyChooseEquipSlotButton>> _AllyChooseEquipSlotList;
};

} // namespace Tavrel::ForAlly

namespace Tavrel {
using ForAlly::AllyEquipSlotView;
} // namespace Tavrel
