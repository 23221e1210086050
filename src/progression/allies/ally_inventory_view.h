/*
 * Declares the ally list and the single card that shows the ally being placed. The public enter
 * and exit calls drive the shared choose mode, whose ShowSelected and HideSelected hooks are
 * filled in here for that card. Change events reach the cells through the listeners that Subscribe
 * adds.
 */
#pragma once

#include "progression/allies/ally_form.h"
#include "progression/cards/inventory_view.h"

namespace Tavrel::ForAlly {

using AllyInventoryView_Base = Cards::InventoryView;

// Every ally of the table, in its order, whether it is owned or not.
class AllyInventoryView final : public AllyInventoryView_Base {
    DECLARE_COMPONENT(AllyInventoryView, AllyInventoryView_Base)

public:
    void RefreshUI() override;

    void EnterAllyChooseEquipSlotMode(int selectedAlly_AcquireId) { EnterChooseMode(selectedAlly_AcquireId); }
    void ExitAllyChooseEquipSlotMode() { ExitChooseMode(); }
    void ExitAllyChooseEquipSlotMode_WithEquipSlotView();

    void OnEquipAlly(const AllyManager::StatusPtr& status) { RefreshCellOf(_AllyFormUIList, status); }
    void OnUnequipAlly(const AllyManager::StatusPtr& status) { RefreshCellOf(_AllyFormUIList, status); }

private:
    void Subscribe() override;
    // Pairs with Subscribe, whose listeners are added under `this` and capture it. One left behind
    // could be called after the view is gone.
    void Unsubscribe() override { AllyManager::RemoveChangeListeners(this); }
    void ShowSelected(int id) override;
    void HideSelected() override {
        if (auto* form = Linked(_selectedAllyForm, "_selectedAllyForm"))
            form->SetVisible(false);
    }

    Ref<AllyForm> _selectedAllyForm;
    std::vector<Ref<AllyOwnForm>> _AllyFormUIList;
};

} // namespace Tavrel::ForAlly

namespace Tavrel {
using ForAlly::AllyInventoryView;
} // namespace Tavrel
