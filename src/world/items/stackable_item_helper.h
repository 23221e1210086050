#pragma once

#include "engine/core/asset.h"
#include "engine/scene/transform.h"
#include "foundation/namespaces.h"
#include "foundation/ordered_map.h"
#include "statics/enums/stackable_item_type.h"

#include <functional>
#include <map>
#include <vector>

namespace Engine {
struct Sprite;
}

namespace Tavrel::ArcadeWorld::Stackable {

class StackableItemHud;

// What the whole game does with resources: their icons, where on the screen a gain flies in from, and throwing pieces
// about the world.
class StackableItemHelper {
public:
    using OnArrival = std::function<void(int amount)>;

    static Asset<Sprite> GetItemIcon(E_StackableItemType type);

    static void RegistItemHud(E_StackableItemType type, StackableItemHud* itemHud);
    static void UnRegistItemHud(E_StackableItemType type, StackableItemHud* itemHud);
    // The counter of the kind that was enabled last.
    static StackableItemHud* GetItemHud(E_StackableItemType type);

    // Call these just before crediting the account.
    static void SetSpreadPoint_WorldPos(E_StackableItemType type, Vec3 worldPos);
    static void SetSpreadPoint_WorldPos(const Halvora::Util::OrderedMap<int, int>& itemChangeList, Vec3 worldPos);
    static void SetSpreadPoint_FromUI(E_StackableItemType type, Vec3 uiPos);

    // Scatters pieces that add up to the amount. They land at the height of `startPos`, and each one calls back.
    static void SpitOutFromHarvestableObject(E_StackableItemType type, int amount, int pieceCount, Vec3 startPos,
                                             bool isInitialRandomRot = false, float randomPowerAmount = 1,
                                             const std::function<void()>& doneCallback = {});

    // One piece carries the amount over and then returns to its pool. False, with no call back, when there is no piece.
    static bool CreateAndArcTween(E_StackableItemType type, int amount, Vec3 startPos, Vec3 destPos,
                                  OnArrival onFinish = {});
    static bool InsertIntoPurchasePlace(E_StackableItemType type, int amount, Transform* playerTF,
                                        Transform* PurchasePlaceTF, OnArrival onFinish = {});

private:
    [[clang::no_destroy]] static inline std::map<E_StackableItemType, std::vector<Ref<StackableItemHud>>> _itemHudDict;
};

} // namespace Tavrel::ArcadeWorld::Stackable

namespace Tavrel {
using ArcadeWorld::Stackable::StackableItemHelper;
} // namespace Tavrel
