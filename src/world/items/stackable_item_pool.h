#pragma once

#include "engine/core/asset.h"
#include "world/items/stackable_item_base.h"

#include <map>
#include <vector>

namespace Engine {
struct Sprite;
}

namespace Tavrel::ArcadeWorld::Stackable {

class StackableItemList;

// Hands out resource pieces and icons by kind. Its one instance is made on first use and goes with the scene.
class StackableItemPool final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(StackableItemPool, Halvora::Util::BehaviourBase)

public:
    static constexpr std::string_view SUB_PATH = "ArcadeWorld/Stackable";
    static constexpr std::string_view ORIGIN_PATH = "ArcadeWorld/Stackable/StackableItemPool";
    static constexpr std::string_view ICON_PATH = "UserCurrency";

    // Null when the pool's template is missing.
    static StackableItemPool* Instance();
    static void Init();
    static void Release();

    // Null, after a warning, for a kind that has no pieces.
    static StackableItemBase* Get(E_StackableItemType type);
    // From what a piece saved.
    static StackableItemBase* Get(const Halvora::Util::JsonNode& node);
    template <class T>
    static T* Get(const auto& typeOrNode) {
        return dynamic_cast<T*>(Get(typeOrNode));
    }

    static Asset<Sprite> GetItemIcon(E_StackableItemType type);

    void OnDestroy() override;

private:
    void OnInit();
    StackableItemList* AddList(E_StackableItemType type);
    Asset<Sprite> AddIconList(E_StackableItemType type);

    static inline Ref<StackableItemPool> _instance;

    bool _autoGenerate = true;
    std::vector<E_StackableItemType> _defaultList;
    std::map<E_StackableItemType, Ref<StackableItemList>> _dict;
    std::map<E_StackableItemType, Asset<Sprite>> _dict_Icon;
};

} // namespace Tavrel::ArcadeWorld::Stackable

namespace Tavrel {
using ArcadeWorld::Stackable::StackableItemPool;
} // namespace Tavrel
