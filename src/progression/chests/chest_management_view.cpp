#include "progression/chests/chest_management_view.h"

#include "common/sound/sound_manager.h"
#include "engine/scene/define_component.h"
#include "engine/ui/button.h"
#include "progression/chests/chest_mini_shop_view.h"
#include "progression/chests/chest_reveal_form.h"
#include "world/buildings/smithy.h"

namespace Tavrel::Chest {

DEFINE_COMPONENT(ChestSlotPurchaseButton)
DEFINE_COMPONENT(ChestManagementView_Base, BTN_Close)
DEFINE_COMPONENT(ChestManagementView, _chestMiniShopView, _chestSlotPurchaseSlotContainer, _chestSlotPurchaseSlotList,
                 _chestRevealFormContainer, _chestRevealFormList, LeaveSmithy)

void ChestManagementView::Init() {
    Hide();
    _chestMiniShopView->Init();
    for (ChestRevealForm* tile : _chestRevealFormList)
        tile->Init();
    for (ChestSlotPurchaseButton* button : _chestSlotPurchaseSlotList)
        button->Init();

    // Buying a slot and hatching an egg both change what the player can afford in the shop.
    ChestManager::OnChangeMaxSlotCount.Add(this, [this](int) { _chestMiniShopView->RefreshUI(); });
    ChestManager::OnChestOpened.Add(this, [this](const auto&) { _chestMiniShopView->RefreshUI(); });
}

void ChestManagementView::Show(Smithy* smity, const ChestManager::StatusList& chestStatusList, Callback onClose) {
    Open(std::move(onClose));
    _smithy = smity;
    RefreshUI(chestStatusList);
    ChestManager::RegistView(*this);
    _chestMiniShopView->Show();
    SoundManager::PlaySfx("UI_Equip");
}

void ChestManagementView::Hide() {
    if (!IsObjectActive())
        return;
    Close();
    _smithy = nullptr;
    ChestManager::UnRegistView(*this);
    SoundManager::PlaySfx("UI_Close");
}

void ChestManagementView::LeaveSmithy() {
    if (_smithy)
        _smithy->EndSellMode();
    Hide();
}

void ChestManagementView::RefreshUI(const ChestManager::StatusList& chestStatusList) {
    ChestManager::TryRevealCompleteChest_AllSlot();
    for (std::size_t i = 0; i < _chestRevealFormList.size(); ++i)
        _chestRevealFormList[i]->SetData(i < chestStatusList.size() ? chestStatusList[i] : nullptr);
}

void ChestManagementView::OnAcquiredChest(const std::shared_ptr<ChestStatus>& status) {
    if (ChestRevealForm* tile = TileAt(status->SlotIndex))
        tile->SetData(status);
}

void ChestManagementView::OnButtonEvent(Button* button) {
    if (button == BTN_Close)
        LeaveSmithy();
}

ChestRevealForm* ChestManagementView::TileAt(int slotIndex) const {
    return slotIndex >= 0 && slotIndex < std::ssize(_chestRevealFormList) ? _chestRevealFormList[slotIndex].Get()
                                                                          : nullptr;
}

void ChestManagementView::UpdateTile(const ChestStatus& status) {
    if (ChestRevealForm* tile = TileAt(status.SlotIndex))
        tile->UpdateState();
}

void ChestManagementView::Validate() const {
    if (std::ssize(_chestRevealFormList) != MAXSLOTCOUNT)
        ReportProblem("it needs one tile for each chest slot");
}

} // namespace Tavrel::Chest
