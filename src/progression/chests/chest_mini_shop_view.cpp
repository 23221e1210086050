/*
 * Sells two chests for prices read from the remote configuration. RefreshUI reads both prices,
 * keeps them and shows each offer; a press on a button then pays the kept price in TryBuy, which
 * has ChestManager grant the rewards directly. An offer without a price stays empty, and TryBuy
 * turns it down. What the player pays is thus the price of the last refresh.
 */
#include "progression/chests/chest_mini_shop_view.h"

#include "engine/core/log.h"
#include "engine/scene/define_component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/collection_extensions.h"
#include "progression/chests/chest_manager.h"
#include "statics/data_base.h"
#include "statics/records/chest_data.h"
#include "statics/records/remote_config.h"

namespace Tavrel::Chest {

using Halvora::Statics::ChestData;
using Halvora::Statics::DataBase;
using Halvora::Statics::RemoteConfig;

namespace {

std::optional<int> ReadSetting(std::string_view key) {
    const auto* row = DataBase::Get<RemoteConfig>(key);
    // A missing row and unreadable text both become -1 and end in the error below, as does a
    // negative number; 0 is accepted.
    const int value = row ? Halvora::Util::CollectionExtensions::IntValue(row->value, -1) : -1;
    if (value >= 0)
        return value;
    Log::Error("[ChestMiniShopView] {0} is missing or is no number", key);
    return std::nullopt;
}

std::optional<Price> ReadPrice(int chestID, std::string_view typeKey, std::string_view amountKey) {
    // Both settings are read before either is tested, so when both are bad, both are logged.
    const std::optional<int> type = ReadSetting(typeKey);
    const std::optional<int> amount = ReadSetting(amountKey);
    if (!type || !amount || !ChestData::Get(chestID))
        return std::nullopt;
    return Price{static_cast<E_StackableItemType>(*type), *amount};
}

void ShowOffer(const std::optional<Price>& price, Image& icon, Text& label, Image& onFrame, Image& offFrame) {
    icon.SetObjectActive(price.has_value());
    label.SetObjectActive(price.has_value());
    if (price)
        price->Show(icon, label);
    // An offer without a price counts as unaffordable and gets the off frame, so exactly one of
    // the two frames is active.
    const bool isAffordable = price && price->IsAffordable();
    onFrame.SetObjectActive(isAffordable);
    offFrame.SetObjectActive(!isAffordable);
}

} // namespace

DEFINE_COMPONENT(ChestMiniShopView_Base, BTN_Gacha_1, BTN_Gacha_2, IMG_BtnFrame_On_1, IMG_BtnFrame_Off_1,
                 IMG_CostIcon_1, IMG_BtnFrame_On_2, IMG_BtnFrame_Off_2, IMG_CostIcon_2, TMP_Title, TMP_Price_1,
                 TMP_ChestCount_1, TMP_OpenNow_1, TMP_Price_2, TMP_ChestCount_2, TMP_OpenNow_2)
DEFINE_COMPONENT(ChestMiniShopView)

void ChestMiniShopView::Validate() const {
    // These are the eight parts that RefreshUI dereferences; one added there belongs in this list
    // too.
    ReportMissingParts({"IMG_CostIcon_1", "TMP_Price_1", "IMG_BtnFrame_On_1", "IMG_BtnFrame_Off_1", "IMG_CostIcon_2",
                        "TMP_Price_2", "IMG_BtnFrame_On_2", "IMG_BtnFrame_Off_2"});
}

// Without all its parts the shop sells nothing.
void ChestMiniShopView::RefreshUI() {
    // The prices are cleared before the early return, so buttons cannot sell at prices left from
    // an earlier refresh.
    _price1.reset();
    _price2.reset();
    if (!IsWhole())
        return;
    _price1 = ReadPrice(CHESTID_WOODEN, RemoteConfig::ChestShop_ChestPriceType_Wooden,
                        RemoteConfig::ChestShop_ChestPrice_Wooden);
    _price2 = ReadPrice(CHESTID_SILVER, RemoteConfig::ChestShop_ChestPriceType_Silver,
                        RemoteConfig::ChestShop_ChestPrice_Silver);
    ShowOffer(_price1, *IMG_CostIcon_1, *TMP_Price_1, *IMG_BtnFrame_On_1, *IMG_BtnFrame_Off_1);
    ShowOffer(_price2, *IMG_CostIcon_2, *TMP_Price_2, *IMG_BtnFrame_On_2, *IMG_BtnFrame_Off_2);
}

void ChestMiniShopView::OnButtonEvent(Button* button) {
    if (button == BTN_Gacha_1)
        TryBuy(CHESTID_WOODEN, _price1);
    else if (button == BTN_Gacha_2)
        TryBuy(CHESTID_SILVER, _price2);
}

void ChestMiniShopView::TryBuy(int chestID, const std::optional<Price>& price) {
    // Payment comes first, and no reward is drawn if it fails.
    if (!price || !price->TryPay())
        return;
    ChestManager::GetChestReward(chestID);
    // The refresh shows what is still affordable after paying. It also resets the member that
    // price refers to, so price must not be used after it.
    RefreshUI();
}

} // namespace Tavrel::Chest
