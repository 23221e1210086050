/*
 * Runs the smithy's chest screen, from opening to closing. Init prepares the shop, tiles and
 * purchase buttons; Show then fills the tiles and registers the view with ChestManager, and Hide
 * takes it off again. In between, the manager's events bring a changed status, whose SlotIndex
 * picks the tile to update. The shop is refreshed through two subscriptions of its own, made in
 * Init.
 */
#include "progression/chests/chest_management_view.h"

#include "common/sound/sound_manager.h"
#include "engine/scene/define_component.h"
#include "engine/ui/button.h"
#include "progression/chests/chest_mini_shop_view.h"
#include "progression/chests/chest_reveal_form.h"
#include "world/buildings/smithy.h"

namespace Tavrel::Chest {

DEFINE_COMPONENT(ChestSlotPurchaseButton)
DEFINE_COMPONENT(ChestManagementView_Base, BTN_BgBlack, BTN_Close, BTN_WeaponDraw, BTN_Weapons)
DEFINE_COMPONENT(ChestManagementView, _chestMiniShopView, _chestSlotPurchaseSlotContainer, _chestSlotPurchaseSlotList,
                 _chestRevealFormContainer, _chestRevealFormList, LeaveSmithy)

void ChestManagementView::Init() {
    Hide();
    if (auto* shop = Linked(_chestMiniShopView, "_chestMiniShopView"))
        shop->Init();
    for (ChestRevealForm* tile : _chestRevealFormList)
        if (tile)
            tile->Init();
    for (ChestSlotPurchaseButton* button : _chestSlotPurchaseSlotList)
        if (button)
            button->Init();

    // Buying a slot and hatching an egg both change what the player can afford in the shop.
    ChestManager::OnChangeMaxSlotCount.Add(this, [this](int) {
        if (_chestMiniShopView)
            _chestMiniShopView->RefreshUI();
    });
    ChestManager::OnChestOpened.Add(this, [this](const auto&) {
        if (_chestMiniShopView)
            _chestMiniShopView->RefreshUI();
    });
}

void ChestManagementView::Show(Smithy* smity, const ChestManager::StatusList& chestStatusList, Callback onClose) {
    Open(std::move(onClose));
    _smithy = smity;
    RefreshUI(chestStatusList);
    // Registering comes after RefreshUI, so reveals completed there on opening are not announced
    // to tiles that are yet to be filled.
    ChestManager::RegistView(*this);
    if (_chestMiniShopView)
        _chestMiniShopView->Show();
    SoundManager::PlaySfx("UI_Equip");
}

void ChestManagementView::Hide() {
    // Init calls Hide too; on an inactive screen nothing is unregistered and no sound plays.
    if (!IsObjectActive())
        return;
    Close();
    _smithy = nullptr;
    ChestManager::UnRegistView(*this);
    SoundManager::PlaySfx("UI_Close");
}

void ChestManagementView::LeaveSmithy() {
    // The smithy is told first, because Hide clears _smithy.
    if (_smithy)
        _smithy->EndSellMode();
    Hide();
}

void ChestManagementView::RefreshUI(const ChestManager::StatusList& chestStatusList) {
    ChestManager::TryRevealCompleteChest_AllSlot();
    // Tiles beyond the end of the list are given null: with 5 tiles and 3 statuses, tiles 3 and 4
    // are emptied.
    for (std::size_t i = 0; i < _chestRevealFormList.size(); ++i)
        if (ChestRevealForm* tile = _chestRevealFormList[i])
            tile->SetData(i < chestStatusList.size() ? chestStatusList[i] : nullptr);
}

void ChestManagementView::OnAcquiredChest(const std::shared_ptr<ChestStatus>& status) {
    if (ChestRevealForm* tile = TileAt(status->SlotIndex))
        tile->SetData(status);
}

void ChestManagementView::OnButtonEvent(Button* button) {
    if (Closes(button, BTN_Close, BTN_BgBlack))
        LeaveSmithy();
}

// Null also stands for an index outside the list, such as -1, or 5 with five tiles, so callers
// test the result.
ChestRevealForm* ChestManagementView::TileAt(int slotIndex) const {
    return slotIndex >= 0 && slotIndex < std::ssize(_chestRevealFormList) ? _chestRevealFormList[slotIndex].Get()
                                                                          : nullptr;
}

void ChestManagementView::UpdateTile(const ChestStatus& status) {
    if (ChestRevealForm* tile = TileAt(status.SlotIndex))
        tile->UpdateState();
}

void ChestManagementView::Validate() const {
    if (std::ssize(_chestRevealFormList) != MAXSLOTCOUNT || std::ranges::count(_chestRevealFormList, nullptr) > 0)
        ReportProblem("it needs one tile for each chest slot");
    if (!_chestMiniShopView)
        ReportProblem("has no shop");
    ReportMissingParts({"BTN_WeaponDraw", "BTN_Weapons"});
}

} // namespace Tavrel::Chest
