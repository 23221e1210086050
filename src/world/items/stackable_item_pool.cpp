/*
 * Serves pieces and icons by kind through static calls that all go by way of Instance(). A request
 * for a piece finds or makes the kind's list with AddList and then takes a piece from it. Icons
 * are cached in a map of their own, so a kind can have an icon without a list and the other way
 * round. The kinds in _defaultList are prepared as soon as the pool is made.
 */
#include "world/items/stackable_item_pool.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "engine/scene/define_component.h"
#include "engine/scene/templates.h"
#include "foundation/json_node.h"
#include "world/items/stackable_item_list.h"

namespace Tavrel::ArcadeWorld::Stackable {

namespace {

// Far from the world, where a piece waits between being taken and being placed.
constexpr Vec3 POOL_POSITION{15000, 0, 0};

} // namespace

DEFINE_COMPONENT(StackableItemPool, _autoGenerate, _defaultList)

StackableItemPool* StackableItemPool::Instance() {
    // When Init fails, _instance stays null, so the next call tries again.
    if (!_instance)
        Init();
    return _instance;
}

void StackableItemPool::Init() {
    if (_instance)
        return Log::Warning("[StackableItemPool - Init] Already initialized !");
    const auto* origin = Templates::TryLoad<StackableItemPool>(ORIGIN_PATH);
    if (!origin)
        return Log::Error("[StackableItemPool - Init] StackableItemPool's original prefab is null ! !");
    _instance = &Instantiate(*origin, POOL_POSITION, QUAT_IDENTITY);
    _instance->OnInit();
}

void StackableItemPool::OnInit() {
    for (const E_StackableItemType type : _defaultList) {
        AddList(type);
        AddIconList(type);
    }
}

void StackableItemPool::Release() {
    // Detaching the instance first makes a repeated Release return early, and OnDestroy then no
    // longer takes this pool for the current one.
    StackableItemPool* pool = std::exchange(_instance, nullptr);
    if (!pool)
        return;
    for (const auto& [type, list] : pool->_dict)
        if (list)
            list->Release();
    pool->_defaultList.clear();
    pool->_dict.clear();
    pool->_dict_Icon.clear();
}

void StackableItemPool::OnDestroy() {
    // A pool that is not the current instance must not empty the one that is.
    if (_instance == this)
        Release();
}

StackableItemList* StackableItemPool::AddList(E_StackableItemType type) {
    // An existing list is returned as it is, so a kind named twice in _defaultList still gets one
    // list.
    if (const auto found = _dict.find(type); found != _dict.end())
        return found->second;
    if (type == E_StackableItemType::Unknown) {
        Log::Warning("[StackableItemPool - GenerateList] {} is invalid !", EnumName(type));
        return nullptr;
    }
    // The kind's name is the last part of the path: a name of Stackable_Wood loads
    // "ArcadeWorld/Stackable/Stackable_Wood".
    const auto* origin = Templates::TryLoad<StackableItemList>(fmt::format("{}/{}", SUB_PATH, EnumName(type)));
    if (!origin) {
        Log::Warning("[StackableItemPool - GenerateList] {}'s original prefab is null !", EnumName(type));
        return nullptr;
    }
    StackableItemList& list = Instantiate(*origin, &GetTransform());
    // The list hands out nothing until it is initialized, so this comes before anyone can find it
    // in _dict.
    list.Init();
    return _dict[type] = &list;
}

StackableItemBase* StackableItemPool::Get(E_StackableItemType type) {
    StackableItemPool* pool = Instance();
    // With _autoGenerate off, only kinds that already have a list are served; any other gives null
    // without a warning.
    if (!pool || !(pool->_autoGenerate || pool->_dict.contains(type)))
        return nullptr;
    StackableItemList* list = pool->AddList(type);
    return list ? list->GetItem() : nullptr;
}

StackableItemBase* StackableItemPool::Get(const Halvora::Util::JsonNode& node) {
    // The fallback of -1 makes a node without a kind end as null, as any negative number does.
    const int type = node[StackableItemBase::KEY_TYPE].AsInt(-1);
    StackableItemBase* item = type < 0 ? nullptr : Get(static_cast<E_StackableItemType>(type));
    // Loading comes after GetItem has reset the piece's transform, so the reset cannot undo what
    // is loaded.
    if (item)
        item->Load(node);
    return item;
}

Asset<Sprite> StackableItemPool::GetItemIcon(E_StackableItemType type) {
    StackableItemPool* pool = Instance();
    if (!pool)
        return nullptr;
    if (const auto found = pool->_dict_Icon.find(type); found != pool->_dict_Icon.end())
        return found->second;
    return pool->_autoGenerate ? pool->AddIconList(type) : nullptr;
}

Asset<Sprite> StackableItemPool::AddIconList(E_StackableItemType type) {
    const std::string path = fmt::format("{}/{}", ICON_PATH, EnumName(type));
    Asset<Sprite> icon = Resources::TryLoad<Sprite>(path);
    // Only a sprite that was found is cached; a missing one is looked up, and reported, again on
    // the next request.
    if (icon)
        _dict_Icon[type] = icon;
    else
        Log::Error("[StackableItemPool - AddIconList] {}'s sprite is null ! ({})", EnumName(type), path);
    return icon;
}

} // namespace Tavrel::ArcadeWorld::Stackable
