#pragma once

#include "progression/cards/closable_view.h"
#include "progression/cards/slot_buttons.h"
#include "progression/chests/chest_manager.h"

namespace Tavrel::ArcadeWorld::ForBuilding {
class Smithy;
}

namespace Tavrel::Chest {

class ChestMiniShopView;
class ChestRevealForm;

using WeaponPurchaseChestSlotButton_Base = Cards::SlotPurchaseButton;

// Sells one chest slot.
class ChestSlotPurchaseButton final : public WeaponPurchaseChestSlotButton_Base {
    DECLARE_COMPONENT(ChestSlotPurchaseButton, WeaponPurchaseChestSlotButton_Base)

public:
    ChestSlotPurchaseButton() : SlotPurchaseButton(ChestManager::SLOT_SHOP, "WeaponPurchaseEquipSlotButton") {}
};

class ChestManagementView_Base : public ClosableView {
    DECLARE_COMPONENT(ChestManagementView_Base, ClosableView)

public:
    Ref<Button> BTN_BgBlack, BTN_Close;
    // They lead to the draw and the weapons, through calls wired in the template; held so that a screen without one
    // says so.
    Ref<Button> BTN_WeaponDraw, BTN_Weapons;
};

// The smithy's screen: the eggs in the incubator, the next slot for sale and the chest shop.
class ChestManagementView final : public ChestManagementView_Base, public IChestStatusView {
    DECLARE_COMPONENT(ChestManagementView, ChestManagementView_Base)

public:
    static constexpr int MAXSLOTCOUNT = ChestManager::CHEST_SLOT_COUNT_LIMIT;

    void Init();
    // The smithy may be null.
    void Show(ArcadeWorld::ForBuilding::Smithy* smity, const ChestManager::StatusList& chestStatusList,
              Callback onClose = {});
    void Hide();
    // Closes the screen and lets the smithy hand the camera back. Buttons that lead to another screen call it first.
    void LeaveSmithy();

    // Completes the reveals that are due before it fills the tiles.
    void RefreshUI(const ChestManager::StatusList& chestStatusList);
    void UpdateAllChests(const ChestManager::StatusList& chestStatusList) { RefreshUI(chestStatusList); }

    std::string_view PopupName() const override { return GetGameObject().Name(); }
    void OnAcquiredChest(const std::shared_ptr<ChestStatus>& status) override;
    void OnRevealStarted(const std::shared_ptr<ChestStatus>& status) override { UpdateTile(*status); }
    void OnRevealCompleted(const std::shared_ptr<ChestStatus>& status) override { UpdateTile(*status); }

    void OnButtonEvent(Button* button) override;
    void OnDestroy() override { ChestManager::UnRegistView(*this); }
    void Validate() const override;

private:
    ChestRevealForm* TileAt(int slotIndex) const;
    void UpdateTile(const ChestStatus& status);

    Ref<ChestMiniShopView> _chestMiniShopView;
    Ref<Transform> _chestSlotPurchaseSlotContainer;
    std::vector<Ref<ChestSlotPurchaseButton>> _chestSlotPurchaseSlotList;
    Ref<Transform> _chestRevealFormContainer;
    std::vector<Ref<ChestRevealForm>> _chestRevealFormList;

    Ref<ArcadeWorld::ForBuilding::Smithy> _smithy;
};

} // namespace Tavrel::Chest

namespace Tavrel {
using Chest::ChestManagementView;
} // namespace Tavrel
