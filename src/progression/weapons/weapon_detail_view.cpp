/*
 * Shows one weapon's card and turns the card's actions into calls on WeaponManager and the HUD.
 * Show picks the weapon, and the other methods work on the status and data it stored.
 */
#include "progression/weapons/weapon_detail_view.h"

#include "engine/scene/define_component.h"
#include "engine/ui/text.h"
#include "progression/hud/main_ui.h"
#include "progression/weapons/weapon_manager.h"
#include "world/world_manager.h"

namespace Tavrel::UI {

DEFINE_COMPONENT(WeaponDetailView_Base, TMP_Ability_TItle, TMP_Ability_Desc)
DEFINE_COMPONENT(WeaponDetailView)

void WeaponDetailView::Validate() const {
    Super::Validate();
    ReportMissingParts({"TMP_Ability_Desc"});
}

void WeaponDetailView::Show(const std::shared_ptr<WeaponStatus>& targetWeaponStatus, Callback onClose) {
    const WeaponData* data =
        targetWeaponStatus ? ForWeapon::WeaponKind::LookUp(targetWeaponStatus->ID_Weapon) : nullptr;
    // A null status or an id without data ends here, before anything is changed, so the weapon
    // stored earlier stays current.
    if (!data)
        return;
    // Both fields are set before Present, since RefreshUI and the actions read them.
    _curWeaponStatus = targetWeaponStatus;
    _curWeaponData = data;
    Present(std::move(onClose));
}

void WeaponDetailView::RefreshUI() {
    if (!_curWeaponData)
        return;
    const Card card = ForWeapon::WeaponKind::Describe(*_curWeaponData, _curWeaponStatus.get());
    if (!DrawPortrait(card))
        return;
    TMP_Ability_Desc->SetText("* " + _curWeaponData->SkillDesc);
    DrawOwned(card);
}

void WeaponDetailView::ChooseSlot() {
    if (auto* hud = WorldManager::MainUI(); hud && _curWeaponData)
        hud->EnterWeaponChooseEquipSlotMode(_curWeaponData->id);
}

void WeaponDetailView::Unequip() {
    if (!_curWeaponData)
        return;
    // The main slot is checked first; a weapon that is not there is treated as a sub weapon and
    // removed by its id.
    if (WeaponManager::EquipingWeaponId_Main() == _curWeaponData->id)
        WeaponManager::UnEquipMainWeapon();
    else
        WeaponManager::UnequipSubWeaponByWeaponId(_curWeaponData->id);
}

bool WeaponDetailView::TryUpgrade() {
    return WeaponManager::TryUpgradeWeapon(_curWeaponStatus);
}

} // namespace Tavrel::UI
