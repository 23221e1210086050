#pragma once

#include "engine/core/asset.h"
#include "foundation/namespaces.h"
#include "statics/enums/stackable_item_type.h"

#include <string>
#include <string_view>

namespace Engine {
struct Sprite;
}

namespace Tavrel::UserCurrency {

enum class CurrencyType : int { None = -1, Gold = 0, Gem = 1 };
BOOST_DESCRIBE_ENUM(CurrencyType, None, Gold, Gem)

// The texts and icons of the account's currencies.
class CurrencyHelper {
public:
    static constexpr std::string_view CURRENCY_ICON_PRE_PATH = "UserCurrency/icon_";

    // 999, 1.23K, 12.3K, 123K, 1.23M...
    static std::string ToCurrencyStr(int currencyCount);
    static Asset<Sprite> LoadSprite(CurrencyType type);

    // Only gold converts; everything else becomes None or Unknown.
    static CurrencyType ConvertToCurrencyType(E_StackableItemType type);
    static E_StackableItemType ConvertToStackableItemType(CurrencyType type);
};

} // namespace Tavrel::UserCurrency

namespace Tavrel {
using UserCurrency::CurrencyHelper;
using UserCurrency::CurrencyType;
} // namespace Tavrel
