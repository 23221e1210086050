#pragma once

#include "engine/core/event.h"
#include "progression/cards/price.h"

#include <string_view>

namespace Tavrel::Cards {

// Sells a manager's slots one at a time, in order. Sub-weapons, allies and chests each have one.
struct SlotShop {
    int limit;
    // How the error line for a purchase beyond the limit begins.
    std::string_view soldOutText;
    void (*lookUpPrice)(int slotIndex, int& requireType, int& requireCost);
    int (*unlockedCount)();
    void (*setUnlockedCount)(int count);
    void (*reserveSave)();
    Event<int>& onChangeCount;

    Price PriceOf(int slotIndex) const;
    bool TryPurchaseNext() const;
};

} // namespace Tavrel::Cards

namespace Tavrel {
using Cards::SlotShop;
} // namespace Tavrel
