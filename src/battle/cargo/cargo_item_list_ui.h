#pragma once

#include "battle/cargo/cargo_manager.h"
#include "ui_kit/ui_base.h"

namespace Tavrel::ArcadeWorld::Battle::Cargo {

class CargoItemForm_Base : public UIBase {
    DECLARE_COMPONENT(CargoItemForm_Base, UIBase)

public:
    Ref<Image> IMG_Icon;
    Ref<Text> TMP_Distance;
};

// The icon and amount of one carried kind.
class CargoItemForm final : public CargoItemForm_Base {
    DECLARE_COMPONENT(CargoItemForm, CargoItemForm_Base)

public:
    void SetForm(E_StackableItemType itemType, int amount);
    void SetVisible(bool visible) { SetObjectActive(visible); }

    void Validate() const override;
};

class CargoItemListUI_Base : public UIBase {};

// A form for each carried kind. Those left over are hidden and kept.
class CargoItemListUI final : public CargoItemListUI_Base {
    DECLARE_COMPONENT(CargoItemListUI, CargoItemListUI_Base)

public:
    static constexpr std::string_view FORM_PATH = "UI/ArcadeWorld/UI/CargoItemForm";

    // Builds the form's template at once, so that what it lacks is reported as the game starts, not at the first
    // pickup.
    void Init(const CargoItems* cargoDict);
    void UpdateCargoItemList(const CargoItems* cargoList);
    void Clear();

private:
    bool TryAddForm();

    std::vector<Ref<CargoItemForm>> _cargoItemFormUIList;
};

} // namespace Tavrel::ArcadeWorld::Battle::Cargo
