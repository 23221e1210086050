/*
 * Shows the equipped main and sub weapons and puts a selected weapon into the slot the player
 * touches. A chooser button raises OnTouched with its slot, EquipItemToSlot passes the choice to
 * WeaponManager and then ends the choosing mode through the HUD. The listeners set up in Subscribe
 * redraw the slots when WeaponManager reports a change.
 */
#include "progression/weapons/weapon_equip_slot_view.h"

#include "engine/core/log.h"
#include "engine/scene/define_component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/hud/main_ui.h"
#include "world/world_manager.h"

namespace Tavrel::ForWeapon {

DEFINE_COMPONENT(WeaponChooseEquipSlotButton, _isMain)
DEFINE_COMPONENT(WeaponPurchaseEquipSlotButton)
DEFINE_COMPONENT(WeaponEquipSlotView, TMP_MainWeapon, TMP_SubWeapons, BTN_Purchase, GO_LockFrame, IMG_Icon, TMP_Price,
                 _mainEquipForm, _mainWeaponChooseEquipSlot, _weaponChooseEquipSlotList)

void WeaponChooseEquipSlotButton::Init(std::function<void(bool, int)> onTouched) {
    OnTouched.Add(this, std::move(onTouched));
    Follow(WeaponManager::SLOT_SHOP);
}

void WeaponChooseEquipSlotButton::OnButtonEvent(Button* button) {
    if (button != BTN_Select)
        return;
    // -1 means that no slot was assigned, which is an error for a sub weapon's button alone. A
    // main button may raise (true, -1), as EquipItemToSlot ignores the index for the main slot.
    if (!_isMain && _slotIndex == -1)
        return Log::Error("[WeaponChooseEquipSlotButton] 슬롯 값이 지정되지 않았습니다. (isMain=False, _slotIndex={0})",
                          _slotIndex);
    OnTouched.Raise(_isMain, _slotIndex);
}

void WeaponEquipSlotView::Init() {
    // The main chooser is connected directly rather than through its Init, which would also make
    // it follow SLOT_SHOP as the sub choosers do.
    if (auto* chooser = Linked(_mainWeaponChooseEquipSlot, "_mainWeaponChooseEquipSlot"))
        chooser->OnTouched.Add(this, &WeaponEquipSlotView::EquipItemToSlot);
    for (WeaponChooseEquipSlotButton* chooser : _weaponChooseEquipSlotList)
        if (chooser)
            chooser->Init([this](bool isMain, int slotIndex) { EquipItemToSlot(isMain, slotIndex); });
    EquipSlotView::Init();
}

void WeaponEquipSlotView::RefreshUI() {
    // The form is tested again in the else branch because the condition also fails when the form
    // is missing, not just when no main weapon is equipped.
    if (auto* form = Linked(_mainEquipForm, "_mainEquipForm"); form && WeaponManager::IsEquippingMainWeapon())
        form->SetForm(WeaponManager::EquipingWeaponId_Main());
    else if (form)
        form->ClearForm();
    FillTiles(WeaponManager::EquipingWeaponId_SubList());
}

void WeaponEquipSlotView::EquipItemToSlot(bool isMain, int slotIndex) {
    // Guards against a touch with no card selected; the mode is then left as it is.
    if (_selectedId == Cards::NO_CARD)
        return Log::Error("[WeaponEquipSlotView.EquipItemToSlot] 선택된 무기가 없이 장착을 시도했습니다!");
    if (isMain)
        WeaponManager::EquipMainWeapon(_selectedId);
    else
        WeaponManager::EquipSubWeapon(_selectedId, slotIndex);
    if (auto* hud = WorldManager::MainUI())
        hud->ExitWeaponChooseEquipSlotMode();
}

void WeaponEquipSlotView::Subscribe() {
    // The handlers are added with this view as their owner, the same key that Unsubscribe passes
    // to remove them. The two sub weapon events carry a slot number, which TileAt turns into the
    // tile to redraw.
    WeaponManager::OnEquipMainWeapon.Add(
        this, [this](const auto& status) { ShowEquipped(_mainEquipForm, status->ID_Weapon); });
    WeaponManager::OnUnequipMainWeapon.Add(this, [this](const auto&) { ShowUnequipped(_mainEquipForm); });
    WeaponManager::OnEquipSubWeapon.Add(
        this, [this](int slot, const auto& status) { ShowEquipped(TileAt(slot), status->ID_Weapon); });
    WeaponManager::OnUnequipSubWeapon.Add(this, [this](int slot, const auto&) { ShowUnequipped(TileAt(slot)); });
    WeaponManager::OnUpgradeWeapon.Add(this, [this](const auto&) { ShowUpgraded(); });
}

void WeaponEquipSlotView::Unsubscribe() {
    WeaponManager::RemoveChangeListeners(this);
}

void WeaponEquipSlotView::SetChoosersVisible(bool visible) {
    // The main chooser is a field of this class, so it is switched here and the base class is left
    // to deal with the rest.
    if (_mainWeaponChooseEquipSlot)
        _mainWeaponChooseEquipSlot->SetObjectActive(visible);
    EquipSlotView::SetChoosersVisible(visible);
}

} // namespace Tavrel::ForWeapon
