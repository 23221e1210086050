/*
 * Reuses resource pieces by moving them between handed out and idle. _list holds the pieces made
 * since Init, and _idleList the ones waiting; GetItem takes from the back of the idle ones and
 * ReturnItem puts a piece back there. Init has to run before GetItem, and after Release it can
 * fill the pool again.
 */
#include "world/items/stackable_item_list.h"

#include "common/extensions/transforms.h"
#include "engine/core/log.h"
#include "engine/scene/define_component.h"
#include "engine/scene/templates.h"
#include "world/items/stackable_item_base.h"

namespace Tavrel::ArcadeWorld::Stackable {

DEFINE_COMPONENT(StackableItemList, _origin, _firstAddCount, _addCount)

void StackableItemList::Init() {
    if (!_origin)
        return Log::Warning("[StackableItemList - Init] Origin is null !");
    // The flag must be set before AddItems, because TryAddItem refuses to work without it. A
    // second Init finds it set and adds nothing.
    if (!std::exchange(_hasLists, true))
        AddItems(_firstAddCount);
}

void StackableItemList::Release() {
    // Walks _list rather than _idleList, so pieces still handed out are released too.
    for (StackableItemBase* item : _list)
        if (item)
            item->Release();
    _list.clear();
    _idleList.clear();
    _hasLists = false;
}

StackableItemBase* StackableItemList::GetItem() {
    if (!_hasLists) {
        Log::Warning("[StackableItemList - GetItem] {} is not initialized !", GetGameObject().Name());
        return nullptr;
    }
    // With the default counts, Init makes 100 pieces; taking a 101st while none has come back
    // makes 50 more and leaves 49 idle.
    if (_idleList.empty())
        AddItems(_addCount);
    if (_idleList.empty()) {
        Log::Warning("[StackableItemList - GetItem] {} is invalid status !", GetGameObject().Name());
        return nullptr;
    }
    StackableItemBase* item = _idleList.back();
    _idleList.pop_back();
    // ReturnItem takes back only active pieces, so a piece must leave here active.
    item->SetObjectActive(true);
    Common::Exrensions::ResetTRS(item->GetTransform());
    item->GetTask();
    return item;
}

void StackableItemList::ReturnItem(StackableItemBase* item) {
    // An inactive piece is idle already, and listing it twice would hand it out twice.
    if (!item || !_hasLists || !item->IsObjectActive())
        return;
    item->GetTransform().SetParent(&GetTransform());
    item->SetObjectActive(false);
    _idleList.emplace_back(item);
}

void StackableItemList::AddItems(int count) {
    // Stops at the first failure; pieces made before it stay in the pool.
    for (int made = 0; made < count; ++made)
        if (!TryAddItem())
            return Log::Warning("[StackableItemList - AddItems] Failed to {}'s AddItem !", GetGameObject().Name());
}

bool StackableItemList::TryAddItem() {
    if (!_origin || !_hasLists) {
        Log::Warning("[StackableItemList - TryAddItem] Failed to {}'s AddItem becaused {} is null !",
                     GetGameObject().Name(), _origin ? "list" : "origin");
        return false;
    }
    StackableItemBase& item = Instantiate(*_origin, &GetTransform());
    item.Init([this](StackableItemBase* returned) { ReturnItem(returned); });
    // A new piece goes straight into the idle list, so it must be inactive like the returned ones.
    item.SetObjectActive(false);
    _list.emplace_back(&item);
    _idleList.emplace_back(&item);
    return true;
}

void StackableItemList::Validate() const {
    if (!_origin)
        ReportProblem("has no piece to copy");
}

} // namespace Tavrel::ArcadeWorld::Stackable
