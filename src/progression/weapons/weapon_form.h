#pragma once

#include "progression/cards/card_form.h"
#include "progression/weapons/weapon_manager.h"

namespace Tavrel::ForWeapon {

using Halvora::Statics::WeaponData;

using WeaponForm_Base = Cards::FormOf<WeaponKind, Cards::CardForm>;

// A weapon's card.
class WeaponForm final : public WeaponForm_Base {
    DECLARE_COMPONENT(WeaponForm, Cards::CardForm)

public:
    using WeaponForm_Base::SetForm;
    // As a reward: without level, gauge or badge.
    void SetForm(const ItemFormFillInfo& fillInfo) { Hold(WeaponKind::LookUp(fillInfo.Id), nullptr); }
};

using WeaponOwnForm_Base = Cards::CardCell<WeaponForm>;

// A weapon's cell in a list. Touching an owned one opens its details.
class WeaponOwnForm final : public WeaponOwnForm_Base {
    DECLARE_COMPONENT(WeaponOwnForm, UIBase)

public:
    const WeaponData* Def() const { return Data(); }
    void OnTouch();
};

using WeaponEquipForm_Base = Cards::SlotTileOf<WeaponKind>;

// The tile of the main slot or of a sub slot. Touching its weapon opens the details.
class WeaponEquipForm final : public WeaponEquipForm_Base {
    DECLARE_COMPONENT(WeaponEquipForm, Cards::SlotTile)

public:
    void OnTouch();

private:
    bool _isMain = false;
};

// Only holds the widgets of a tile's upgrade mark.
class WeaponEquipSlotForm final : public UIBase {
    DECLARE_COMPONENT(WeaponEquipSlotForm, UIBase)

public:
    Ref<Image> IMG_Arrow;
    Ref<RectTransform> RTF_Upgradable;
};

} // namespace Tavrel::ForWeapon

namespace Tavrel {
using ForWeapon::WeaponEquipForm;
using ForWeapon::WeaponForm;
using ForWeapon::WeaponOwnForm;
} // namespace Tavrel
