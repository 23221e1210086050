#pragma once

#include "foundation/behaviour_base.h"

#include <vector>

namespace Tavrel::ArcadeWorld::Stackable {

class StackableItemBase;

// The pool of one kind of resource piece. It grows in batches and never destroys a piece.
class StackableItemList final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(StackableItemList, Halvora::Util::BehaviourBase)

public:
    void Init();
    void Release();

    // The piece that came back last. Null, after a warning, when none can be made.
    StackableItemBase* GetItem();
    void ReturnItem(StackableItemBase* item);
    void AddItems(int count);
    bool TryAddItem();

    void Validate() const override;

private:
    Ref<StackableItemBase> _origin;
    int _firstAddCount = 100;
    int _addCount = 50;

    bool _hasLists = false;
    std::vector<Ref<StackableItemBase>> _list;
    std::vector<Ref<StackableItemBase>> _idleList;
};

} // namespace Tavrel::ArcadeWorld::Stackable
