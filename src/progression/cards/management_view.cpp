/*
 * Joins the slot half and the inventory half of a collection's screen, passing opening, closing
 * and the choosing mode to both. Each step is skipped for both halves when the screen is not
 * whole, so they stay in the same mode. The screen itself still opens and closes then.
 */
#include "progression/cards/management_view.h"

#include "common/sound/sound_manager.h"
#include "engine/scene/define_component.h"
#include "engine/ui/button.h"
#include "progression/cards/equip_slot_view.h"
#include "progression/cards/inventory_view.h"

namespace Tavrel::Cards {

DEFINE_COMPONENT(ManagementView, BTN_BgBlack, BTN_Close, _equipSlotView, _inventoryView)

void ManagementView::Validate() const {
    ReportMissingParts({"_equipSlotView", "_inventoryView"});
}

void ManagementView::Init() {
    if (IsWhole()) {
        _equipSlotView->Init();
        _inventoryView->RefreshUI();
    }
    // Deactivated directly and not through Close, so no closing callbacks are raised during
    // set-up.
    SetObjectActive(false);
}

void ManagementView::Show(Callback onClose) {
    Open(std::move(onClose));
    if (IsWhole()) {
        _equipSlotView->Show();
        _inventoryView->Show();
    }
    SoundManager::PlaySfx("UI_Equip");
}

void ManagementView::Hide() {
    // The closing callbacks run here, while both halves are still subscribed to their collection.
    Close();
    if (IsWhole()) {
        _equipSlotView->Hide();
        _inventoryView->Hide();
    }
    SoundManager::PlaySfx("UI_Close");
}

void ManagementView::EnterWeaponChooseEquipSlotMode(int selectedWeapon_AcquireId) {
    if (!IsWhole())
        return;
    // The same id goes to both halves: the slots keep it as the card to place, and the inventory
    // shows it in place of the list.
    _equipSlotView->EnterChooseMode(selectedWeapon_AcquireId);
    _inventoryView->EnterChooseMode(selectedWeapon_AcquireId);
}

void ManagementView::ExitWeaponChooseEquipSlotMode() {
    if (!IsWhole())
        return;
    _equipSlotView->ExitChooseMode();
    _inventoryView->ExitChooseMode();
}

void ManagementView::OnButtonEvent(Button* button) {
    if (button == BTN_Close || button == BTN_BgBlack)
        Hide();
}

} // namespace Tavrel::Cards
