/*
 * Takes pieces onto a stack and hands them out again, while keeping a running count for each kind.
 * TryPush is the way in for every piece: it picks a point, records the piece in one of two lists
 * and leaves the movement to a routine. The single-unit pops prefer over-stacked units, which live
 * on only as a kind and a count and so need a fresh piece from the pool. Lists and counts are
 * updated before the events are raised, so a listener can read either. Init has to come before the
 * first push.
 */
#include "world/items/stack_place.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/define_component.h"
#include "foundation/json_node.h"
#include "world/items/stackable_item_pool.h"

namespace Tavrel::ArcadeWorld::Stackable {

using Halvora::Util::JsonNode;

namespace {

// In a long unload about 17 pieces are in the air at a time: 0.5 / 0.03.
constexpr float UNLOAD_FLIGHT_SECONDS = 0.5F;
constexpr float UNLOAD_INTERVAL = 0.03F;

} // namespace

// Only a place that has a collider enters itself here, from Init until Release; any other collider
// gives null.
template <class T>
StackPlace<T>* StackPlace<T>::Identify(Collider* identifier) {
    const auto found = _identifierDict.find(identifier);
    return found == _identifierDict.end() ? nullptr : found->second.Get();
}

// The _Init hook runs last, so a subclass finds the place valid, laid out and registered.
template <class T>
void StackPlace<T>::Init() {
    _isValid = true;
    SetDefaultStackPosition();
    if (_col)
        _identifierDict[_col] = this;
    _Init();
}

// Routines stop first, so that no push still in flight carries on against the cleared lists.
template <class T>
void StackPlace<T>::Release() {
    StopAllRoutines();
    _identifierDict.erase(_col);
    _isValid = false;
    _targetPointIndex = -1;
    _stackingList.clear();
    _overStackingList.clear();
    _nextStackPositionList.clear();
    _stackingInfos.clear();
    OnChangeStatus.Clear();
}

// Makes an entry for a kind seen for the first time. The kind is written each time because a new
// entry starts as Unknown.
template <class T>
auto StackPlace<T>::InfoOf(E_StackableItemType type) -> StackingInfo& {
    StackingInfo& info = _stackingInfos[type];
    info.ItemType = type;
    return info;
}

// On false the caller still owns the piece. On true the place has dealt with it, even if only by
// sending it back to the pool, so the caller must not return it again.
template <class T>
bool StackPlace<T>::TryPush(T* item, bool immediate, std::function<void()> doneCallback) {
    if (!_isValid || !_interactable)
        return false;
    if (!item) {
        Log::Warning("[StackPlace - Push] Item is null !");
        return false;
    }
    Transform* point = AdvancePoint();
    if (!point) {
        Log::Warning("[StackPlace - Push] {}'s Points is invalid !", GetGameObject().Name());
        return false;
    }
    // Checked before the piece is added: with 4 points of 10 positions each, sizes 0 to 39 fit and
    // the push at size 40 is over. The size is also the new piece's index.
    const bool isOverStacked = _stackingList.size() >= Capacity();
    const Vec3 target = isOverStacked ? point->LocalPosition() : StackPosition(_stackingList.size());
    AddStackingInfo(*item, isOverStacked);
    item->GetTransform().SetParent(point);
    item->OnStackPlaceStacked();
    // The lists, counts and events are already done here; only the movement, the return of a
    // surplus piece and doneCallback wait for the routine.
    StartRoutine(Co_Push(item, target, isOverStacked, immediate, std::move(doneCallback)));
    return true;
}

template <class T>
void StackPlace<T>::AddStackingInfo(T& item, bool isOverStacked) {
    StackingInfo& info = InfoOf(item.ItemType());
    // Without over-stacking a surplus piece leaves no trace: no count and no event, although
    // TryPush still returns true.
    if (isOverStacked && !_useOverStacking)
        return;
    (isOverStacked ? _overStackingList : _stackingList).emplace_back(&item);
    info.OverStackingCount += isOverStacked ? 1 : 0;
    ++info.TotalStackingCount;
    OnChangeStatus.Raise();
    OnPushItem.Raise(&item);
}

// The arguments are taken by value because the routine outlives the call that started it.
template <class T>
Routine StackPlace<T>::Co_Push(Ref<T> item, Vec3 target, bool isOverStacked, bool immediate,
                               std::function<void()> doneCallback) {
    if (immediate)
        PlaceAtOnce(item->GetTransform(), target);
    else
        co_await Co_FlyOnto(&item->GetTransform(), target);
    // A surplus piece flies like the others and goes back to the pool on arrival, before
    // doneCallback runs.
    if (isOverStacked)
        item->Return();
    if (doneCallback)
        doneCallback();
}

template <class T>
void StackPlace<T>::ImmediatePush(E_StackableItemType type, int count) {
    for (int pushed = 0; pushed < count; ++pushed)
        PushFresh(StackableItemPool::Get<T>(type));
}

// The piece has no other owner yet, so a refused one goes back to the pool here. An empty pool
// gives null, which TryPush refuses.
template <class T>
void StackPlace<T>::PushFresh(T* item) {
    if (!TryPush(item, true) && item)
        item->Return();
}

template <class T>
T* StackPlace<T>::Pop() {
    auto& list = _overStackingList.empty() ? _stackingList : _overStackingList;
    if (list.empty())
        return nullptr;
    T* item = list.back();
    if (!item) {
        Log::Warning("[StackPlace - Pop] Item is null !");
        list.pop_back();
        return nullptr;
    }
    if (!_overStackingList.empty())
        return PopOverStacked(list.size() - 1);
    list.pop_back();
    --InfoOf(item->ItemType()).TotalStackingCount;
    RewindPoint();
    OnPopItem.Raise(item);
    OnChangeStatus.Raise();
    return item;
}

template <class T>
T* StackPlace<T>::PopOverStacked(std::size_t index) {
    const E_StackableItemType type = _overStackingList[index]->ItemType();
    T* standIn = StackableItemPool::Get<T>(type);
    if (!standIn)
        return nullptr;
    _overStackingList.erase(_overStackingList.begin() + static_cast<std::ptrdiff_t>(index));
    StackingInfo& info = InfoOf(type);
    --info.TotalStackingCount;
    if (info.OverStackingCount > 0)
        --info.OverStackingCount;
    else
        Log::Error("OverItem 처리구간에 Over");
    OnPopItem.Raise(standIn);
    OnChangeStatus.Raise();

    const T* top = _stackingList.empty() ? nullptr : _stackingList.back().Get();
    const Transform& model = top ? top->GetTransform() : GetTransform();
    standIn->GetTransform().SetPosition(model.Position());
    standIn->GetTransform().SetRotation(model.Rotation());
    standIn->GetTransform().SetLocalScale(model.LocalScale());
    return standIn;
}

template <class T>
T* StackPlace<T>::PopAbout(E_StackableItemType type) {
    if (_stackingList.empty() || GetStackingCountAbout(type) <= 0)
        return nullptr;
    // Taking an over-stacked unit leaves the visible stack as it is, so nothing has to close up.
    for (std::size_t index = _overStackingList.size(); index-- > 0;)
        if (_overStackingList[index] && _overStackingList[index]->ItemType() == type)
            return PopOverStacked(index);
    --InfoOf(type).TotalStackingCount;
    const auto taken = TakeStacked(type, 1, "PopAbout");
    OnChangeStatus.Raise();
    return taken.empty() ? nullptr : taken.front().Get();
}

// The total covers over-stacked units, the list does not: 5 stacked and 3 over-stacked give 5
// pieces and a total of 8.
template <class T>
auto StackPlace<T>::PopAllAbout(E_StackableItemType type) -> PopAllInfo_AboutItemType {
    const int total = _stackingList.empty() ? 0 : GetStackingCountAbout(type);
    if (total <= 0)
        return {};
    PopAllInfo_AboutItemType result{type, TakeStacked(type, _stackingList.size(), "PopAllAbout"), total};
    std::erase_if(_overStackingList, [type](const T* item) { return item && item->ItemType() == type; });
    InfoOf(type) = {type, 0, 0};
    OnChangeStatus.Raise();
    return result;
}

// From the top down; the rest closes up.
template <class T>
std::vector<Ref<T>> StackPlace<T>::TakeStacked(E_StackableItemType type, std::size_t limit,
                                               std::string_view operation) {
    std::vector<Ref<T>> taken;
    // Going down keeps the indices still to be visited valid after an erase. The counts are left
    // to the caller.
    for (std::size_t index = _stackingList.size(); index-- > 0 && taken.size() < limit;) {
        if (!_stackingList[index]) {
            Log::Warning("[StackPlace - {}] StackingList[{}] is null !", operation, index);
        } else if (_stackingList[index]->ItemType() == type) {
            taken.push_back(_stackingList[index]);
            _stackingList.erase(_stackingList.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    LayOutAgain();
    return taken;
}

// After index 2 of 5 is taken, the old 3 and 4 become 2 and 3 and need new points and positions.
// They move at once, without a flight.
template <class T>
void StackPlace<T>::LayOutAgain() {
    _targetPointIndex = -1;
    for (std::size_t index = 0; index < _stackingList.size(); ++index) {
        // Advances for a null entry too, or the pieces above it would get the wrong point.
        Transform* point = AdvancePoint();
        if (T* item = _stackingList[index]) {
            item->GetTransform().SetParent(point);
            item->GetTransform().SetLocalPosition(StackPosition(index));
        }
    }
}

// Kinds that were only asked about have an entry with zero, and are left out of the result.
template <class T>
auto StackPlace<T>::PopAll() -> PopAllInfo {
    PopAllInfo result;
    for (auto& [type, info] : _stackingInfos) {
        if (info.TotalStackingCount > 0)
            result.StackingCountInfos.push_back({type, info.TotalStackingCount});
        info = {type, 0, 0};
    }
    if (result.StackingCountInfos.empty())
        return result;
    result.StackingList.swap(_stackingList);
    result.OverStackingList.swap(_overStackingList);
    OnChangeStatus.Raise();
    return result;
}

template <class T>
void StackPlace<T>::PopAll_ToInventoryPlace(Transform* tf_inventory) {
    StartRoutine(Co_FlyInto(PopAll().StackingList, tf_inventory));
}

// The routine owns the pieces, so new pushes onto the place do not disturb it.
template <class T>
Routine StackPlace<T>::Co_FlyInto(std::vector<Ref<T>> pieces, Ref<Transform> destination) {
    for (; !pieces.empty(); pieces.pop_back()) {
        if (T* piece = pieces.back())
            piece->StartArcTween(
                &piece->GetTransform(), VEC_ZERO, destination, VEC_ZERO,
                [piece] { piece->IncreaseResourceAndReturn(); }, T::JUMP_HEIGHT_EAT, UNLOAD_FLIGHT_SECONDS);
        co_await WaitForSeconds(UNLOAD_INTERVAL);
    }
}

template <class T>
int StackPlace<T>::GetStackingCountAbout(E_StackableItemType type) {
    return InfoOf(type).TotalStackingCount;
}

// A kind that is listed twice is counted twice.
template <class T>
int StackPlace<T>::GetStackingCountAbout(std::span<const E_StackableItemType> types) {
    int total = 0;
    for (const E_StackableItemType type : types)
        total += GetStackingCountAbout(type);
    return total;
}

template <class T>
void StackPlace<T>::CopyStackingTypesTo(std::vector<E_StackableItemType>* list) const {
    if (!list)
        return Log::Warning("[StackPlace - CopyStackingTypesTo] list is null !");
    list->clear();
    for (const T* item : _stackingList)
        if (item)
            list->push_back(item->ItemType());
}

// Written from the bottom up, the order in which Load pushes them again.
template <class T>
JsonNode StackPlace<T>::Save() const {
    JsonNode pieces = JsonNode::Array();
    for (const T* item : _stackingList)
        if (item)
            pieces.Add(item->Save());
    return pieces;
}

// Adds to what is already stacked; nothing is cleared first.
template <class T>
void StackPlace<T>::Load(const JsonNode& node) {
    if (!node.IsArray())
        return;
    for (const JsonNode& piece : node.Children())
        PushFresh(StackableItemPool::Get<T>(piece));
}

// The member bodies are only in this file, so a place for another piece type needs its own line
// here.
template class StackPlace<StackableItemBase>;

DEFINE_COMPONENT(StackPlace_Base)

} // namespace Tavrel::ArcadeWorld::Stackable
