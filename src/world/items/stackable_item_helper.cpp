/*
 * Sends amounts of a resource through the world as pooled pieces, and keeps track of the HUDs that
 * show each kind. A spill splits its amount over several pieces that are left lying where they
 * land, while a delivery is one piece that reports its amount on arrival and returns to the pool.
 * Spread points go to the newest HUD of a kind and are dropped when it has none.
 */
#include "world/items/stackable_item_helper.h"

#include "world/items/item_flight.h"
#include "world/items/stackable_item.h"
#include "world/items/stackable_item_hud.h"
#include "world/items/stackable_item_pool.h"

namespace Tavrel::ArcadeWorld::Stackable {

namespace {

constexpr float MIN_SPILL_DISTANCE = 0.8F;
constexpr float MAX_SPILL_DISTANCE = 1.5F;

// On false no piece was available and onFinish will not run, so the caller still has the amount to
// deal with.
bool Deliver(E_StackableItemType type, int amount, const FlightEnd& from, const FlightEnd& to,
             StackableItemHelper::OnArrival onFinish) {
    auto* piece = StackableItemPool::Get<StackableItem>(type);
    if (!piece)
        return false;
    // The amount is captured by value, so onFinish gets what was sent whatever happens to the
    // piece on the way.
    auto arrive = [piece, amount, onFinish = std::move(onFinish)] {
        if (onFinish)
            onFinish(amount);
        piece->Return();
    };
    piece->SetAmount(amount);
    piece->StartArcTween(from.followed, from.point, to.followed, to.point, std::move(arrive));
    return true;
}

} // namespace

Asset<Sprite> StackableItemHelper::GetItemIcon(E_StackableItemType type) {
    return StackableItemPool::GetItemIcon(type);
}

// Duplicates are not filtered: a HUD registered twice has to be unregistered twice.
void StackableItemHelper::RegistItemHud(E_StackableItemType type, StackableItemHud* itemHud) {
    _itemHudDict[type].emplace_back(itemHud);
}

void StackableItemHelper::UnRegistItemHud(E_StackableItemType type, StackableItemHud* itemHud) {
    const auto entry = _itemHudDict.find(type);
    if (entry == _itemHudDict.end())
        return;
    auto& huds = entry->second;
    if (const auto found = std::find(huds.begin(), huds.end(), itemHud); found != huds.end())
        huds.erase(found);
    // An empty list must not stay behind, because GetItemHud takes the last element without
    // checking.
    if (huds.empty())
        _itemHudDict.erase(entry);
}

// The latest registration wins; when it is removed, the one before it takes over again.
StackableItemHud* StackableItemHelper::GetItemHud(E_StackableItemType type) {
    const auto entry = _itemHudDict.find(type);
    return entry == _itemHudDict.end() ? nullptr : entry->second.back().Get();
}

void StackableItemHelper::SetSpreadPoint_WorldPos(E_StackableItemType type, Vec3 worldPos) {
    if (StackableItemHud* hud = GetItemHud(type))
        hud->SetSpreadPoint_WorldPos(worldPos);
}

// The keys are kinds stored as int. The amounts play no part, so each kind in the list gets the
// same point.
void StackableItemHelper::SetSpreadPoint_WorldPos(const Halvora::Util::OrderedMap<int, int>& itemChangeList,
                                                  Vec3 worldPos) {
    for (const auto& [type, amount] : itemChangeList)
        SetSpreadPoint_WorldPos(static_cast<E_StackableItemType>(type), worldPos);
}

void StackableItemHelper::SetSpreadPoint_FromUI(E_StackableItemType type, Vec3 uiPos) {
    if (StackableItemHud* hud = GetItemHud(type))
        hud->SetSpreadPoint_FromUI(uiPos);
}

void StackableItemHelper::SpitOutFromHarvestableObject(E_StackableItemType type, int amount, int pieceCount,
                                                       Vec3 startPos, bool isInitialRandomRot, float randomPowerAmount,
                                                       const std::function<void()>& doneCallback) {
    // No piece may carry less than 1: an amount of 2 with a pieceCount of 5 gives 2 pieces. With
    // an amount of 0 the loop does not run, so there is no division by zero.
    const int pieces = std::min(pieceCount, amount);
    for (int index = 0; index < pieces; ++index) {
        auto* piece = StackableItemPool::Get<StackableItem>(type);
        if (!piece)
            return;
        // The power stretches only the far limit: 2 gives a range of 0.8 to 3.0.
        const Vec3 landing =
            ItemFlight::RandomLandingPoint(startPos, MIN_SPILL_DISTANCE, MAX_SPILL_DISTANCE * randomPowerAmount);
        // The first piece takes the remainder, so the sum is kept: 10 over 3 pieces gives 4, 3 and
        // 3.
        piece->SetAmount(amount / pieces + (index == 0 ? amount % pieces : 0));
        // Each piece gets its own copy of doneCallback, which therefore runs once for every
        // landing.
        piece->StartArcTween(nullptr, startPos, nullptr, landing, doneCallback);
        if (isInitialRandomRot)
            piece->StartRandomRotaterTween();
    }
}

bool StackableItemHelper::CreateAndArcTween(E_StackableItemType type, int amount, Vec3 startPos, Vec3 destPos,
                                            OnArrival onFinish) {
    return Deliver(type, amount, {nullptr, startPos}, {nullptr, destPos}, std::move(onFinish));
}

// Both ends are followed during the flight, so the zero points count only where a transform is
// null.
bool StackableItemHelper::InsertIntoPurchasePlace(E_StackableItemType type, int amount, Transform* playerTF,
                                                  Transform* PurchasePlaceTF, OnArrival onFinish) {
    return Deliver(type, amount, {playerTF, VEC_ZERO}, {PurchasePlaceTF, VEC_ZERO}, std::move(onFinish));
}

} // namespace Tavrel::ArcadeWorld::Stackable
