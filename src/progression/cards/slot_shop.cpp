/*
 * Prices slots and sells the next one through the function pointers held by the SlotShop, so it
 * keeps no state.
 */
#include "progression/cards/slot_shop.h"

#include "engine/core/log.h"

namespace Tavrel::Cards {

Price SlotShop::PriceOf(int slotIndex) const {
    int type = 0;
    int amount = 0;
    lookUpPrice(slotIndex, type, amount);
    return {static_cast<E_StackableItemType>(type), amount};
}

bool SlotShop::TryPurchaseNext() const {
    const int count = unlockedCount();
    if (count >= limit) {
        Log::Error("{0} 최대치로 열려있는데 또 추가구매 하려 합니다! : curSlotCount = {1}", soldOutText, count);
        return false;
    }
    // Indices start at 0, so the count is also the next slot's index: with 2 unlocked, slot 2 is
    // priced.
    if (!PriceOf(count).TryPay())
        return false;
    setUnlockedCount(count + 1);
    reserveSave();
    return true;
}

} // namespace Tavrel::Cards
