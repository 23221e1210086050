/*
 * Lists the owned weapons as cells and shows the one being placed in a separate card. A refresh
 * collects, sorts and lays out the whole list, while the equip, unequip and upgrade events of the
 * weapon manager refresh just the cell of the weapon concerned.
 */
#include "progression/weapons/weapon_inventory_view.h"

#include "engine/scene/define_component.h"
#include "progression/hud/main_ui.h"
#include "world/world_manager.h"

#include <fmt/core.h>

namespace Tavrel::ForWeapon {

DEFINE_COMPONENT(WeaponInventoryView, _selectedWeaponForm, ExitWeaponChooseEquipSlotMode_WithEquipSlotView)

void WeaponInventoryView::RefreshUI() {
    std::vector<WeaponManager::StatusPtr> owned;
    // An entry that the manager cannot find by its id gets no cell.
    for (const auto& [id, status] : WeaponManager::OwnList())
        if (WeaponManager::GetWeaponStatus_ByWeaponId(id))
            owned.push_back(status);
    // Ties in rarity are broken by the higher id: of two equally rare weapons, 205 comes before
    // 203.
    std::ranges::sort(owned, std::greater(),
                      [](const auto& status) { return std::pair(status->Rarity, status->ID_Weapon); });
    FillCells(_weaponFormUIList, owned, "UI/Weapon/WeaponOwnForm",
              [](const auto& status) { return fmt::format("Weapon_{0}", status->ID_Weapon); });
}

// Goes through the HUD rather than calling this view's own exit method.
void WeaponInventoryView::ExitWeaponChooseEquipSlotMode_WithEquipSlotView() {
    if (auto* hud = WorldManager::MainUI())
        hud->ExitWeaponChooseEquipSlotMode();
}

void WeaponInventoryView::Subscribe() {
    const auto refresh = [this](const auto& status) { RefreshCellOf(_weaponFormUIList, status); };
    // Sub slot events pass the slot index first, which a cell refresh does not need.
    const auto refreshAtSlot = [refresh](int, const auto& status) { refresh(status); };
    WeaponManager::OnEquipMainWeapon.Add(this, refresh);
    WeaponManager::OnUnequipMainWeapon.Add(this, refresh);
    WeaponManager::OnEquipSubWeapon.Add(this, refreshAtSlot);
    WeaponManager::OnUnequipSubWeapon.Add(this, refreshAtSlot);
    WeaponManager::OnUpgradeWeapon.Add(this, refresh);
}

void WeaponInventoryView::ShowSelected(int id) {
    if (auto* form = Linked(_selectedWeaponForm, "_selectedWeaponForm")) {
        form->SetVisible(true);
        form->SetForm(WeaponManager::GetWeaponStatus_ByWeaponId(id));
    }
}

} // namespace Tavrel::ForWeapon
