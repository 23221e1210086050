#pragma once

#include "foundation/namespaces.h"
#include "statics/enums/stackable_item_type.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Tavrel::Cards {

// An amount of one resource, asked of the account.
struct Price {
    static constexpr int UNPAYABLE = 999999;

    E_StackableItemType type = E_StackableItemType::Unknown;
    int amount = UNPAYABLE;

    // A price of no kind is always affordable, but TryPay refuses it unless its amount is 0.
    bool IsAffordable() const;
    bool TryPay() const;

    // The resource's icon and the amount, which is red when the account holds too little.
    void Show(Image& icon, Text& label) const;
};

} // namespace Tavrel::Cards

namespace Tavrel {
using Cards::Price;
} // namespace Tavrel
