#pragma once

#include "progression/cards/closable_view.h"
#include "statics/enums/stackable_item_type.h"

namespace Tavrel::ArcadeWorld::ForBuilding {
class Smithy;
}

namespace Tavrel::ForWeapon {

class GachaResultToastView;

class BTN_Gacha_Get_Base : public UIBase {
    DECLARE_COMPONENT(BTN_Gacha_Get_Base, UIBase)

public:
    Ref<Image> IMG_Frame_Off, IMG_Frame_On, IMG_Icon;
    Ref<Text> TMP_Random, TMP_Price;
};

// The face of one draw button. Its object also holds the Button, whose clicks go to the screen.
class BTN_Gacha_Get final : public BTN_Gacha_Get_Base {
    DECLARE_COMPONENT(BTN_Gacha_Get, BTN_Gacha_Get_Base)

public:
    void Validate() const override;
    void SetData(int gachaCount, E_StackableItemType itemType, int costAmount);
    bool Purchasable() const { return _purchasable; }
    void SetPurchasable(bool purchasable);

private:
    bool _purchasable = true;
};

class WeaponGachaUI_Base : public ClosableView {
    DECLARE_COMPONENT(WeaponGachaUI_Base, ClosableView)

public:
    Ref<Button> BTN_BgBlack, BTN_Close;
};

// The screen that sells random weapons for soul stones.
class WeaponGachaUI final : public WeaponGachaUI_Base {
    DECLARE_COMPONENT(WeaponGachaUI, WeaponGachaUI_Base)

public:
    void Validate() const override;
    // A single draw, despite the name.
    static constexpr int GACHA_10_COUNT = 1;
    static constexpr int GACHA_MANY_COUNT = 5;
    static constexpr int COST_FOR_GACHA_10 = 1;
    static constexpr int COST_FOR_GACHA_MANY = 5;

    // The smithy may be null.
    void Show(ArcadeWorld::ForBuilding::Smithy* smity, Callback onClose = {});
    void Hide();
    void RefreshUI();

    void OnButtonEvent(Button* button) override;

private:
    void TryBuy(const BTN_Gacha_Get& offer, int times, int cost);
    void DoGacha(int times);

    Ref<BTN_Gacha_Get> _gacha_10;
    Ref<BTN_Gacha_Get> _gacha_Many;
    Ref<GachaResultToastView> _gachaResultToastView;

    Ref<ArcadeWorld::ForBuilding::Smithy> _smithy;
};

} // namespace Tavrel::ForWeapon

namespace Tavrel {
using ForWeapon::BTN_Gacha_Get;
using ForWeapon::WeaponGachaUI;
} // namespace Tavrel
