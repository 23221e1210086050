#pragma once

#include "progression/cards/price.h"
#include "ui_kit/ui_base.h"

#include <optional>

namespace Tavrel::Chest {

class ChestMiniShopView_Base : public UIBase {
    DECLARE_COMPONENT(ChestMiniShopView_Base, UIBase)

public:
    Ref<Button> BTN_Gacha_1, BTN_Gacha_2;
    Ref<Image> IMG_BtnFrame_On_1, IMG_BtnFrame_Off_1, IMG_CostIcon_1;
    Ref<Image> IMG_BtnFrame_On_2, IMG_BtnFrame_Off_2, IMG_CostIcon_2;
    Ref<Text> TMP_Title, TMP_Price_1, TMP_ChestCount_1, TMP_OpenNow_1, TMP_Price_2, TMP_ChestCount_2, TMP_OpenNow_2;
};

// Sells two chests that open at once, without a slot. One that has no row or no readable price is not for sale.
class ChestMiniShopView final : public ChestMiniShopView_Base {
    DECLARE_COMPONENT(ChestMiniShopView, ChestMiniShopView_Base)

public:
    static constexpr int CHESTID_WOODEN = 1;
    static constexpr int CHESTID_SILVER = 4;

    void Init() {}
    void Show() { RefreshUI(); }
    void RefreshUI();

    void OnButtonEvent(Button* button) override;
    void Validate() const override;

private:
    void TryBuy(int chestID, const std::optional<Price>& price);

    std::optional<Price> _price1;
    std::optional<Price> _price2;
};

} // namespace Tavrel::Chest

namespace Tavrel {
using Chest::ChestMiniShopView;
} // namespace Tavrel
