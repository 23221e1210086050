/*
 * Lists a cell for each row of the ally table and keeps those cells in step with AllyManager's
 * events. An equip, unequip or upgrade redraws the cell of the ally concerned, while a full
 * refresh fills the list again.
 */
#include "progression/allies/ally_inventory_view.h"

#include "engine/scene/define_component.h"
#include "progression/hud/main_ui.h"
#include "world/world_manager.h"

#include <fmt/core.h>

namespace Tavrel::ForAlly {

using Halvora::Statics::AllyData;

DEFINE_COMPONENT(AllyInventoryView, _selectedAllyForm, ExitAllyChooseEquipSlotMode_WithEquipSlotView)

void AllyInventoryView::RefreshUI() {
    // The id makes each cell's object name, so ally 7 gets "Ally_7".
    FillCells(_AllyFormUIList, AllyData::GetAllData(), "UI/Ally/AllyOwnForm",
              [](const AllyData* ally) { return fmt::format("Ally_{0}", ally->id); });
}

void AllyInventoryView::ExitAllyChooseEquipSlotMode_WithEquipSlotView() {
    // Leaves the mode through the main UI instead of calling ExitChooseMode on this view alone.
    if (auto* hud = WorldManager::MainUI())
        hud->ExitAllyChooseEquipSlotMode();
}

void AllyInventoryView::Subscribe() {
    // The slot index is dropped, because the cell is found by the ally's status.
    AllyManager::OnEquipAlly.Add(this, [this](int, const auto& status) { OnEquipAlly(status); });
    AllyManager::OnUnequipAlly.Add(this, [this](int, const auto& status) { OnUnequipAlly(status); });
    AllyManager::OnUpgradeAlly.Add(this, [this](const auto& status) { RefreshCellOf(_AllyFormUIList, status); });
}

void AllyInventoryView::ShowSelected(int id) {
    if (auto* form = Linked(_selectedAllyForm, "_selectedAllyForm")) {
        form->SetVisible(true);
        form->SetForm(AllyManager::GetAllyStatus_ByAllyId(id));
    }
}

} // namespace Tavrel::ForAlly
