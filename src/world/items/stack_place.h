#pragma once

#include "engine/core/event.h"
#include "foundation/ordered_map.h"
#include "world/items/stack_layout.h"
#include "world/items/stackable_item_base.h"

#include <map>
#include <span>

namespace Tavrel::ArcadeWorld::Stackable {

// Holds resource pieces as visible stacks and counts them by kind. Pieces beyond its capacity go back to their pool;
// with over-stacking they are still counted, and a fresh piece stands for each when it is popped.
template <class T>
class StackPlace : public StackLayout {
public:
    struct StackingInfo {
        E_StackableItemType ItemType = E_StackableItemType::Unknown;
        int TotalStackingCount = 0;
        int OverStackingCount = 0;
    };
    struct StackingCountInfo {
        E_StackableItemType ItemType;
        int TotalStackingCount;
    };
    struct PopAllInfo {
        std::vector<Ref<T>> StackingList;
        std::vector<Ref<T>> OverStackingList;
        std::vector<StackingCountInfo> StackingCountInfos;
    };
    struct PopAllInfo_AboutItemType {
        E_StackableItemType ItemType = E_StackableItemType::Unknown;
        std::vector<Ref<T>> StackingList;
        int TotalStackingCount = 0;
    };

    Event<> OnChangeStatus;
    Event<T*> OnPushItem;
    Event<T*> OnPopItem;

    static StackPlace* Identify(Collider* identifier);

    virtual void Init();
    virtual void Release();
    // Between Init and Release.
    bool IsValid() const { return _isValid; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    int CurStackCount() const { return static_cast<int>(_stackingList.size() + _overStackingList.size()); }

    // True for a piece that did not fit as well.
    bool TryPush(T* item, bool immediate = false, std::function<void()> doneCallback = {});
    void ImmediatePush(E_StackableItemType type, int count);

    // Over-stacked units come first.
    T* Pop();
    T* PopAbout(E_StackableItemType type);
    PopAllInfo PopAll();
    PopAllInfo_AboutItemType PopAllAbout(E_StackableItemType type);
    // Flies the stacked pieces there from the top down; each credits the account as it lands.
    void PopAll_ToInventoryPlace(Transform* tf_inventory);

    int GetStackingCountAbout(E_StackableItemType type);
    int GetStackingCountAbout(std::span<const E_StackableItemType> types);
    void CopyStackingTypesTo(std::vector<E_StackableItemType>* list) const;

    virtual Halvora::Util::JsonNode Save() const;
    virtual void Load(const Halvora::Util::JsonNode& node);

protected:
    virtual void _Init() {}

private:
    StackingInfo& InfoOf(E_StackableItemType type);
    void AddStackingInfo(T& item, bool isOverStacked);
    void PushFresh(T* item);
    T* PopOverStacked(std::size_t index);
    std::vector<Ref<T>> TakeStacked(E_StackableItemType type, std::size_t limit, std::string_view operation);
    void LayOutAgain();
    Routine Co_Push(Ref<T> item, Vec3 target, bool isOverStacked, bool immediate, std::function<void()> doneCallback);
    static Routine Co_FlyInto(std::vector<Ref<T>> pieces, Ref<Transform> destination);

    static inline std::map<Ref<Collider>, Ref<StackPlace>> _identifierDict;

    bool _isValid = false;
    bool _interactable = true;
    // From the bottom up.
    std::vector<Ref<T>> _stackingList;
    // These pieces are back in their pool, and only tell their kind.
    std::vector<Ref<T>> _overStackingList;
    Halvora::Util::OrderedMap<E_StackableItemType, StackingInfo> _stackingInfos;
};

extern template class StackPlace<StackableItemBase>;

// The stack on the hero's back.
class StackPlace_Base final : public StackPlace<StackableItemBase> {
    DECLARE_COMPONENT(StackPlace_Base, StackPlace<StackableItemBase>)
};

} // namespace Tavrel::ArcadeWorld::Stackable

namespace Tavrel {
using ArcadeWorld::Stackable::StackPlace_Base;
} // namespace Tavrel
