#pragma once

#include "foundation/ordered_map.h"
#include "progression/cards/card_form.h"
#include "progression/cards/slot_buttons.h"

namespace Tavrel::Cards {

// The upper half of a collection's screen: a tile for each slot, the slots for sale, and the choosers that appear while
// a card is being placed. It follows its collection from Show to Hide.
class EquipSlotView : public UIBase {
    DECLARE_COMPONENT(EquipSlotView, UIBase)

public:
    virtual void Init();
    void Show();
    void Hide() { Unsubscribe(); }
    virtual void RefreshUI() = 0;

    void ShowChooseEquipSlotUI() { SetChoosersVisible(true); }
    void HideChooseEquipSlotUI() { SetChoosersVisible(false); }
    void EnterChooseMode(int selectedId);
    void ExitChooseMode();

protected:
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual void SetChoosersVisible(bool visible) {
        if (GameObject* choosers = Linked(_chooseEquipSlotUIContainer, "_chooseEquipSlotUIContainer"))
            choosers->SetActive(visible);
    }

    void FillTiles(const Halvora::Util::OrderedMap<int, int>& idsBySlot);
    // Null for a slot that has no tile.
    SlotTile* TileAt(int slotIndex) const;
    void ShowEquipped(SlotTile* tile, int id);
    void ShowUnequipped(SlotTile* tile);
    void ShowUpgraded();

    int _selectedId = -1;

private:
    Ref<GameObject> _subEquipSlotUIContainer;
    std::vector<Ref<SlotTile>> _subEquipSlotFormList;
    Ref<GameObject> _chooseEquipSlotUIContainer;
    Ref<GameObject> _purchaseEquipSlotUIContainer;
    std::vector<Ref<SlotPurchaseButton>> _purchaseEquipSlotList;
};

} // namespace Tavrel::Cards
