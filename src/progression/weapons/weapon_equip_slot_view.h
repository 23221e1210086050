#pragma once

#include "progression/cards/equip_slot_view.h"
#include "progression/weapons/weapon_form.h"

namespace Tavrel::ForWeapon {

using WeaponChooseEquipSlotButton_Base = Cards::SlotChooser;

// Offers the main slot or one sub slot to the weapon that is being placed.
class WeaponChooseEquipSlotButton final : public WeaponChooseEquipSlotButton_Base {
    DECLARE_COMPONENT(WeaponChooseEquipSlotButton, WeaponChooseEquipSlotButton_Base)

public:
    // Whether it is the main slot, and the sub slot's index.
    Event<bool, int> OnTouched;

    void Init(std::function<void(bool, int)> onTouched);
    void OnButtonEvent(Button* button) override;

private:
    bool _isMain = false;
};

// Sells one sub slot.
class WeaponPurchaseEquipSlotButton final : public Cards::SlotPurchaseButton {
    DECLARE_COMPONENT(WeaponPurchaseEquipSlotButton, Cards::SlotPurchaseButton)

public:
    WeaponPurchaseEquipSlotButton() : SlotPurchaseButton(WeaponManager::SLOT_SHOP, "WeaponPurchaseEquipSlotButton") {}
};

using WeaponEquipSlotView_Base = Cards::EquipSlotView;

// The weapon screen's slots: the main one beside the sub slots.
class WeaponEquipSlotView final : public WeaponEquipSlotView_Base {
    DECLARE_COMPONENT(WeaponEquipSlotView, WeaponEquipSlotView_Base)

public:
    Ref<Text> TMP_MainWeapon, TMP_SubWeapons;
    // The widgets of the first slot for sale, which its own purchase button drives.
    Ref<Button> BTN_Purchase;
    Ref<GameObject> GO_LockFrame;
    Ref<Image> IMG_Icon;
    Ref<Text> TMP_Price;

    void Init() override;
    void RefreshUI() override;

    int CurSelectedWeapon_AcquireId() const { return _selectedId; }
    void EnterWeaponChooseEquipSlotMode(int selectedWeapon_AcquireId) { EnterChooseMode(selectedWeapon_AcquireId); }
    void ExitWeaponChooseEquipSlotMode() { ExitChooseMode(); }
    void EquipItemToSlot(bool isMain, int slotIndex);

private:
    void Subscribe() override;
    void Unsubscribe() override;
    void SetChoosersVisible(bool visible) override;

    Ref<WeaponEquipForm> _mainEquipForm;
    Ref<WeaponChooseEquipSlotButton> _mainWeaponChooseEquipSlot;
    std::vector<Ref<WeaponChooseEquipSlotButton>> _weaponChooseEquipSlotList;
};

} // namespace Tavrel::ForWeapon

namespace Tavrel {
using ForWeapon::WeaponEquipSlotView;
} // namespace Tavrel
