/*
 * Links the slot buttons to equipping an ally. A chooser raises its slot index when pressed, and
 * the view equips the selected ally there and ends the HUD's choosing mode. The tiles are redrawn
 * from AllyManager's events, not by EquipItemToSlot.
 */
#include "progression/allies/ally_equip_slot_view.h"

#include "engine/core/log.h"
#include "engine/scene/define_component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "progression/hud/main_ui.h"
#include "world/world_manager.h"

namespace Tavrel::ForAlly {

DEFINE_COMPONENT(AllyChooseEquipSlotButton)
DEFINE_COMPONENT(AllyPurchaseEquipSlotButton, TMP_OPEN)
DEFINE_COMPONENT(AllyEquipSlotView, TMP_MainWeapon, _AllyChooseEquipSlotList)

void AllyChooseEquipSlotButton::Init(std::function<void(int)> onTouched) {
    OnTouched.Add(this, std::move(onTouched));
    Follow(AllyManager::SLOT_SHOP);
}

void AllyChooseEquipSlotButton::OnButtonEvent(Button* button) {
    if (button != BTN_Select)
        return;
    // An index of -1 means that no slot was assigned, so the press is logged and not passed on.
    if (_slotIndex == -1)
        return Log::Error("[AllyChooseEquipSlotButton] 슬롯 값이 지정되지 않았습니다. (_slotIndex={0})", _slotIndex);
    OnTouched.Raise(_slotIndex);
}

void AllyEquipSlotView::Init() {
    // Empty entries in the list are skipped, and the choosers are connected before the base class
    // sets itself up.
    for (AllyChooseEquipSlotButton* chooser : _AllyChooseEquipSlotList)
        if (chooser)
            chooser->Init([this](int slotIndex) { EquipItemToSlot(slotIndex); });
    EquipSlotView::Init();
}

void AllyEquipSlotView::EquipItemToSlot(int slotIndex) {
    if (_selectedId == Cards::NO_CARD)
        return Log::Error("[AllyEquipSlotView.EquipItemToSlot] No ally is selected");
    AllyManager::EquipAlly(_selectedId, slotIndex);
    if (auto* hud = WorldManager::MainUI())
        hud->ExitAllyChooseEquipSlotMode();
}

void AllyEquipSlotView::Subscribe() {
    // Listening to the manager lets a change show on the tiles whoever asked for it.
    AllyManager::OnEquipAlly.Add(this,
                                 [this](int slot, const auto& status) { ShowEquipped(TileAt(slot), status->ID_Ally); });
    AllyManager::OnUnequipAlly.Add(this, [this](int slot, const auto&) { ShowUnequipped(TileAt(slot)); });
    AllyManager::OnUpgradeAlly.Add(this, [this](const auto&) { ShowUpgraded(); });
}

} // namespace Tavrel::ForAlly
