/*
 * Adapts the shared card inventory to weapons by supplying the list contents, the event
 * subscriptions and the card of the selected weapon. The base's choose mode is entered with a
 * weapon id and left again through thin wrappers.
 */
#pragma once

#include "progression/cards/inventory_view.h"
#include "progression/weapons/weapon_form.h"

namespace Tavrel::ForWeapon {

using WeaponInventoryView_Base = Cards::InventoryView;

// The owned weapons, the rarest first.
class WeaponInventoryView final : public WeaponInventoryView_Base {
    DECLARE_COMPONENT(WeaponInventoryView, WeaponInventoryView_Base)

public:
    void RefreshUI() override;

    void EnterWeaponChooseEquipSlotMode(int selectedWeapon_AcquireId) { EnterChooseMode(selectedWeapon_AcquireId); }
    void ExitWeaponChooseEquipSlotMode() { ExitChooseMode(); }
    void ExitWeaponChooseEquipSlotMode_WithEquipSlotView();

private:
    void Subscribe() override;
    // Listeners are removed by owner, so this must be the same pointer that Subscribe passes to
    // Add.
    void Unsubscribe() override { WeaponManager::RemoveChangeListeners(this); }
    void ShowSelected(int id) override;
    void HideSelected() override {
        if (auto* form = Linked(_selectedWeaponForm, "_selectedWeaponForm"))
            form->SetVisible(false);
    }

    Ref<WeaponForm> _selectedWeaponForm;
    std::vector<Ref<WeaponOwnForm>> _weaponFormUIList;
};

} // namespace Tavrel::ForWeapon

namespace Tavrel {
using ForWeapon::WeaponInventoryView;
} // namespace Tavrel
