/*
 * Drives the slot tiles of a collection's screen and switches its slot choosers on and off. Init
 * prepares the purchase buttons, Show resets the choosing state and starts following the
 * collection, and derived classes supply the subscriptions and the full refresh. The ShowEquipped,
 * ShowUnequipped and ShowUpgraded helpers pair a change of tiles with its sound.
 */
#include "progression/cards/equip_slot_view.h"

#include "common/sound/sound_manager.h"
#include "engine/scene/define_component.h"

namespace Tavrel::Cards {

DEFINE_COMPONENT(EquipSlotView, _subEquipSlotUIContainer, _subEquipSlotFormList, _chooseEquipSlotUIContainer,
                 _purchaseEquipSlotUIContainer, _purchaseEquipSlotList)

void EquipSlotView::Init() {
    // The loader has reported a list's missing entries.
    for (SlotPurchaseButton* button : _purchaseEquipSlotList)
        if (button)
            button->Init();
    HideChooseEquipSlotUI();
}

void EquipSlotView::Show() {
    ExitChooseMode();
    // Dropping the old subscriptions first keeps a second Show without a Hide from registering the
    // handlers twice.
    Unsubscribe();
    Subscribe();
}

void EquipSlotView::EnterChooseMode(int selectedId) {
    _selectedId = selectedId;
    ShowChooseEquipSlotUI();
}

void EquipSlotView::ExitChooseMode() {
    HideChooseEquipSlotUI();
    // Reset before the refresh, so that RefreshUI sees no card selected.
    _selectedId = -1;
    RefreshUI();
}

void EquipSlotView::FillTiles(const Halvora::Util::OrderedMap<int, int>& idsBySlot) {
    for (int slotIndex = 0; slotIndex < std::ssize(_subEquipSlotFormList); ++slotIndex) {
        SlotTile* tile = TileAt(slotIndex);
        if (!tile)
            continue;
        // Empty tiles get their index too, since a tile must know its slot before a card is placed
        // there.
        tile->SetSlotIndex(slotIndex);
        if (idsBySlot.contains(slotIndex))
            tile->ShowOwned(idsBySlot.ValueOr(slotIndex));
        else
            tile->ClearForm();
    }
}

SlotTile* EquipSlotView::TileAt(int slotIndex) const {
    return slotIndex >= 0 && slotIndex < std::ssize(_subEquipSlotFormList) ? _subEquipSlotFormList[slotIndex].Get()
                                                                           : nullptr;
}

// The tile may be null, as TileAt gives for a slot without one; the sound plays regardless.
void EquipSlotView::ShowEquipped(SlotTile* tile, int id) {
    if (tile)
        tile->ShowOwned(id);
    SoundManager::PlaySfx("UI_Equip");
}

void EquipSlotView::ShowUnequipped(SlotTile* tile) {
    if (tile)
        tile->ClearForm();
    SoundManager::PlaySfx("UI_UnEquip");
}

void EquipSlotView::ShowUpgraded() {
    RefreshUI();
    SoundManager::PlaySfx("UI_LevelUp");
}

} // namespace Tavrel::Cards
