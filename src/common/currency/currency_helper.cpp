/*
 * Turns account currencies into what the UI shows, a short amount text and an icon, and maps them
 * to and from stackable item types, without keeping any state.
 */
#include "common/currency/currency_helper.h"

#include "common/extensions/number_text.h"
#include "engine/core/resources.h"
#include "engine/render/sprite.h"

namespace Tavrel::UserCurrency {

std::string CurrencyHelper::ToCurrencyStr(int currencyCount) {
    return Common::Exrensions::To1000KFormat(currencyCount);
}

Asset<Sprite> CurrencyHelper::LoadSprite(CurrencyType type) {
    // None, or a value outside the enum, gives a null sprite without trying a load.
    if (type != CurrencyType::Gold && type != CurrencyType::Gem)
        return nullptr;
    return Resources::Load<Sprite>(std::string(CURRENCY_ICON_PRE_PATH) + (type == CurrencyType::Gold ? "gold" : "gem"));
}

CurrencyType CurrencyHelper::ConvertToCurrencyType(E_StackableItemType type) {
    return type == E_StackableItemType::Stackable_Gold ? CurrencyType::Gold : CurrencyType::None;
}

// Gem becomes Unknown, which converts back to None, so a round trip keeps gold alone.
E_StackableItemType CurrencyHelper::ConvertToStackableItemType(CurrencyType type) {
    return type == CurrencyType::Gold ? E_StackableItemType::Stackable_Gold : E_StackableItemType::Unknown;
}

} // namespace Tavrel::UserCurrency
