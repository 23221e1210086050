#pragma once

#include "foundation/namespaces.h"
#include "statics/enums/ability_type.h"
#include "ui_kit/ui_base.h"

namespace Tavrel::ArcadeWorld::Battle::Cargo {

class CargoBarUI;
class CargoItemListUI;

class CargoUIMain_Base : public UIBase {
    DECLARE_COMPONENT(CargoUIMain_Base, UIBase)

public:
    Ref<RectTransform> RTF_Contents;
};

// The part of the hero's HUD that shows the cargo. It also keeps the capacity in step with the cargo ability.
class CargoUIMain final : public CargoUIMain_Base {
    DECLARE_COMPONENT(CargoUIMain, CargoUIMain_Base)

public:
    void Init();
    void UpdateMaxCargo(E_AbilityType type, int level);
    void SetVisible(bool isShow);
    // Makes way for the level-up effect.
    void OnChangeLevel(int value);

    void Validate() const override;

private:
    Ref<CargoBarUI> _cargoBarUI;
    Ref<CargoItemListUI> _cargoItemListUI;
};

} // namespace Tavrel::ArcadeWorld::Battle::Cargo

namespace Tavrel {
using ArcadeWorld::Battle::Cargo::CargoUIMain;
} // namespace Tavrel
