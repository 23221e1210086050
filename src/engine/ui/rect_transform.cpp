/*
 * Works out rectangles from anchors, pivot, position, size and margin, and keeps the Transforms in
 * step with them. Sizes are computed on demand through the parents, while Place writes the
 * Transform. _placedAt links the two directions: when a Transform differs from it, FollowTransform
 * takes that as a move from outside and recomputes _position. World space queries first run
 * PlaceWithAncestors, and setters that change the size, pivot or anchors run PlaceBranch for the
 * objects below.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/define_component.h"
#include "engine/ui/alignment.h"

namespace Engine {
namespace {

constexpr std::pair<std::string_view, Anchors> STRETCH_PRESETS[] = {
    {"Stretch", ANCHORS_STRETCH},        {"TopStretch", {{0, 1}, {1, 1}}},  {"MiddleStretch", {{0, 0.5F}, {1, 0.5F}}},
    {"BottomStretch", {{0, 0}, {1, 0}}}, {"LeftStretch", {{0, 0}, {0, 1}}}, {"CenterStretch", {{0.5F, 0}, {0.5F, 1}}},
    {"RightStretch", {{1, 0}, {1, 1}}},
};

std::optional<Anchors> FindPreset(std::string_view name) {
    if (const auto point = EnumFromName<Alignment>(name))
        return Anchors{FractionOf(*point), FractionOf(*point)};
    for (const auto& [presetName, anchors] : STRETCH_PRESETS)
        if (name == presetName)
            return anchors;
    return std::nullopt;
}

} // namespace

void Anchors::Read(const DataNode& node) {
    if (!node.IsText()) {
        const auto corners = ReadAs<Vec4>(node);
        *this = {{corners.x, corners.y}, {corners.z, corners.w}};
    } else if (const auto preset = FindPreset(node.AsText())) {
        *this = *preset;
    } else {
        node.Fail("there is no anchor preset \"" + node.AsText() + "\"");
    }
}

DEFINE_COMPONENT(RectTransform, _anchor, _pivot, _position, _size, _margin, _ignoreLayout, _placedAt)

RectTransform& RectTransform::Of(GameObject& object) {
    auto* rect = object.GetComponent<RectTransform>();
    return rect ? *rect : object.AddComponent<RectTransform>(ANCHORS_STRETCH);
}

RectTransform* RectTransform::ParentRect() const {
    const GameObject& object = GetGameObject();
    const GameObject* parent = object.Parent();
    if (!parent)
        return nullptr;
    // Whatever changes the answer changes the hierarchy count of the object, when it moves, or of the object where the
    // search ended, when anything at or below it moves or gains or loses a component.
    if (const auto& last = _parentSearch; last && last->ownCount == object.HierarchyChangeCount() &&
                                          (last->end == parent || Object::Exists(last->endId)) &&
                                          last->end->HierarchyChangeCount() == last->endCount)
        return _parentRect;
    const GameObject* end = parent;
    while (!(_parentRect = end->GetComponent<RectTransform>()) && end->Parent())
        end = end->Parent();
    // The id is kept beside the pointer because the object may be gone by the next call. The
    // pointer is followed only if it equals the present parent or the id still exists.
    _parentSearch = ParentSearch{object.HierarchyChangeCount(), end, end->InstanceId(), end->HierarchyChangeCount()};
    return _parentRect;
}

Vec2 RectTransform::AnchoredPosition() const {
    FollowTransform();
    return _position + MarginShift();
}

Vec2 RectTransform::SizeDelta() const {
    // With size 0 and a margin of 12 all round this is -24, so a stretched rectangle in a parent
    // 200 wide is 176 wide.
    return Inset({{}, _size}, _margin).size;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (_anchor == Anchors{min, max})
        return;
    // Takes in a move from outside while the old anchors still hold. The pivot is then pinned, as
    // an unset one would shift with the new anchors.
    FollowTransform();
    _pivot = Pivot();
    _anchor = {min, max};
    PlaceBranch(GetGameObject());
}

void RectTransform::SetPivot(Vec2 pivot) {
    if (pivot == Pivot())
        return;
    // Read before the pivot changes, since MarginShift depends on it. Subtracting the new shift
    // below keeps AnchoredPosition the same.
    const Vec2 position = AnchoredPosition();
    _pivot = pivot;
    _position = position - MarginShift();
    PlaceBranch(GetGameObject());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // Marks the current place as known. Otherwise FollowTransform, reached through Place, would
    // see an earlier outside move and overwrite the new _position. Place is enough here, because
    // the children depend on this rectangle's size and pivot, not on where it stands.
    _placedAt = GetTransform().LocalPosition();
    _position = position - MarginShift();
    Place();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    if (sizeDelta == SizeDelta())
        return;
    // Folds the margin into the position before clearing it, so AnchoredPosition stays and
    // SizeDelta becomes just _size.
    _position += MarginShift();
    _margin = Vec4(0);
    _size = sizeDelta;
    PlaceBranch(GetGameObject());
}

Vec2 RectTransform::Size() const {
    const RectTransform* parent = _anchor.min == _anchor.max ? nullptr : ParentRect();
    return parent ? parent->Size() * (_anchor.max - _anchor.min) + SizeDelta() : SizeDelta();
}

void RectTransform::SetSize(Vec2 size) {
    const RectTransform* parent = ParentRect();
    if (size != Size())
        SetSizeDelta(parent ? size - parent->Size() * (_anchor.max - _anchor.min) : size);
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-size * Pivot(), size};
}

Rect RectTransform::RectInParent() const {
    const Rect local = LocalRect();
    return {AnchorPoint() + AnchoredPosition() + local.min, local.size};
}

void RectTransform::Cover(const Rect& area) {
    const Vec2 topLeft = FractionOf(Alignment::TopLeft);
    SetAnchors(topLeft, topLeft);
    SetSizeDelta(area.size);
    // The pivot's point within the area, measured from the parent's top left corner. SetAnchors
    // must come first, as AnchorPoint depends on it.
    SetAnchoredPosition(area.min + area.size * Pivot() - AnchorPoint());
}

Vec3 RectTransform::Position() const {
    return LocalToWorld({0, 0});
}

void RectTransform::SetPosition(Vec3 world) {
    PlaceWithAncestors();
    GetTransform().SetPosition(world);
    FollowTransform();
}

Vec2 RectTransform::WorldToLocal(Vec3 world) const {
    PlaceWithAncestors();
    return GetTransform().InverseTransformPoint(world);
}

Vec3 RectTransform::LocalToWorld(Vec2 local) const {
    PlaceWithAncestors();
    return GetTransform().TransformPoint({local, 0});
}

Rect RectTransform::WorldRect() const {
    PlaceWithAncestors();
    return PlacedWorldRect();
}

Rect RectTransform::WorldRectAround(std::span<const RectTransform* const> rects) {
    std::optional<Rect> around;
    // Placing a rectangle leaves the places of those above it as they are, so siblings need only place themselves.
    const RectTransform* placedParent = nullptr;
    for (const RectTransform* rect : rects) {
        const RectTransform* parent = rect->ParentRect();
        if (around && parent && parent == placedParent)
            rect->Place();
        else
            rect->PlaceWithAncestors();
        placedParent = parent;
        const Rect world = rect->PlacedWorldRect();
        around = around ? around->Union(world) : world;
    }
    return around.value_or(Rect{});
}

void RectTransform::PlaceBranch(const GameObject& root) {
    if (const auto* rect = root.GetComponent<RectTransform>()) {
        rect->Place();
        // If neither the rectangle nor the hierarchy count has changed, the children are already
        // in place and the walk stops. An object without a rectangle keeps no such record, so its
        // children are visited each time.
        const BranchState state{rect->LocalRect(), root.HierarchyChangeCount()};
        if (std::exchange(rect->_placedBranch, state) == state)
            return;
    }
    for (const GameObject* child : root.Children())
        PlaceBranch(*child);
}

Vec2 RectTransform::AnchorPoint() const {
    const RectTransform* parent = ParentRect();
    if (!parent)
        return {0, 0};
    const Rect area = parent->LocalRect();
    // In a parent 200 wide with pivot 0.5, anchors at 0.25 and 0.75 and an own pivot of 0 give
    // -100 + 200 * 0.25 = -50.
    return area.min + area.size * (_anchor.min + (_anchor.max - _anchor.min) * Pivot());
}

Vec2 RectTransform::MarginShift() const {
    // Pulling the left edge in by 10 and the right by 30 moves a pivot of 0.5 by 5 - 15 = -10.
    return Vec2(_margin.x, _margin.y) * (1.0F - Pivot()) - Vec2(_margin.z, _margin.w) * Pivot();
}

void RectTransform::FollowTransform() const {
    const Vec2 local = GetTransform().LocalPosition();
    if (local == _placedAt)
        return;
    _position = local - AnchorPoint() - MarginShift();
    _placedAt = local;
}

void RectTransform::Place() const {
    const Vec2 local = AnchorPoint() + AnchoredPosition();
    if (local == _placedAt)
        return;
    _placedAt = local;
    GetTransform().SetLocalPosition({local, GetTransform().LocalPosition().z});
}

void RectTransform::PlaceWithAncestors() const {
    // Going upward is fine: Place needs the sizes and pivots of the rectangles above, not their
    // Transforms.
    for (const RectTransform* rect = this; rect; rect = rect->ParentRect())
        rect->Place();
}

Rect RectTransform::PlacedWorldRect() const {
    const Rect local = LocalRect();
    const Vec2 center = GetTransform().TransformPoint({local.Center(), 0});
    const Mat4& matrix = GetTransform().WorldMatrix();
    // The first two matrix columns are the local axes in world space. A rectangle of 100 by 50
    // turned by 90 degrees gives (0, 100) + (50, 0), a box of 50 by 100.
    const Vec2 size = glm::abs(Vec2(matrix[0]) * local.size.x) + glm::abs(Vec2(matrix[1]) * local.size.y);
    return {center - size * 0.5F, size};
}

} // namespace Engine
