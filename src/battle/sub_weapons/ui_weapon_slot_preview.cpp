/*
 * Shows the category icon of the weapon in one equipment slot and steps that slot through a list
 * of weapon ids. Each step changes the equipment through WeaponManager and then redraws from what
 * the manager reports, so the icon follows the real slot and not the list index.
 */
#include "battle/sub_weapons/ui_weapon_slot_preview.h"

#include "common/program_loader.h"
#include "engine/core/log.h"
#include "engine/scene/define_component.h"
#include "engine/ui/image.h"
#include "progression/weapons/weapon_manager.h"
#include "statics/statics_helper.h"

namespace Tavrel {

DEFINE_COMPONENT(UI_WeaponSlotPreview, SlotIndex, Icon, _weaponIdRotation, ChangeEquippedWeaponToNextItem)

Routine UI_WeaponSlotPreview::Co_Load() {
    co_await ProgramLoader::Co_Load();
    RefreshUI();
}

void UI_WeaponSlotPreview::ChangeEquippedWeaponToNextItem() {
    // The index starts at -1, whatever the slot holds, so the first press picks entry 0. With six
    // ids the seventh press reaches 6, empties the slot and goes back to -1.
    if (++_rotationIndex >= std::ssize(_weaponIdRotation)) {
        _rotationIndex = EMPTY;
        WeaponManager::UnequipSubWeaponAtSlot(SlotIndex);
    } else {
        WeaponManager::EquipSubWeapon(WeaponManager::AcquireWeapon(_weaponIdRotation[_rotationIndex]), SlotIndex);
    }
    RefreshUI();
}

void UI_WeaponSlotPreview::RefreshUI() {
    if (!IsWhole())
        return;
    _status = WeaponManager::GetWeaponStatus_AtEquipSlot(SlotIndex);
    _def = _status ? Halvora::Statics::StaticsHelper::GetWeaponData(_status->ID_Weapon) : nullptr;
    _weaponCategory = _def ? _def->Category_Enum : E_WeaponCategory::None;
    // An empty slot and a weapon without a row both end here, with the icon cleared.
    if (!_def) {
        Icon->SetSprite({});
        return;
    }

    const std::string path = fmt::format("ArcadeWorld/Weapon/Textures/Category/{0}", EnumName(_weaponCategory));
    if (const auto sprite = Resources::TryLoad<Sprite>(path))
        Icon->SetSprite(sprite);
    else
        Log::Error("이미지가 없습니다!! : {}", path);
}

void UI_WeaponSlotPreview::Validate() const {
    if (!Icon)
        ReportProblem("Icon is not set");
}

} // namespace Tavrel
