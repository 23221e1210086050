#pragma once

#include "engine/scene/component.h"

#include <optional>
#include <span>

namespace Engine {

class DataNode;

// The two corners, as fractions of the parent's rectangle, that a rectangle hangs from. In data: an Alignment's name,
// "Stretch", "TopStretch", "MiddleStretch", "BottomStretch" (full width), "LeftStretch", "CenterStretch",
// "RightStretch" (full height), or [minX, minY, maxX, maxY].
struct Anchors {
    Vec2 min{0.5F};
    Vec2 max{0.5F};

    bool operator==(const Anchors&) const = default;
    void Read(const DataNode& node);
};

inline constexpr Anchors ANCHORS_STRETCH{{0, 0}, {1, 1}};

// A rectangle within the nearest rectangle above it, with y up. Its size is the span of its anchors plus SizeDelta, and
// its pivot, which is where its Transform stands, lies AnchoredPosition away from the matching point between the
// anchors. Moving the Transform moves the rectangle as well. All of it works while the object is inactive.
//
// In data the pivot follows the anchor unless it is given, and "_margin" pulls the edges in by [left, bottom, right,
// top]:
//     {"_anchor": "TopRight", "_position": [-8, -8], "_size": [64, 64]}      {"_anchor": "Stretch", "_margin": 12}
class RectTransform final : public Component {
    DECLARE_COMPONENT(RectTransform, Component)

public:
    RectTransform() = default;
    explicit RectTransform(const Anchors& anchors) : _anchor(anchors) {}

    // An object without a rectangle is given one that fills its parent.
    static RectTransform& Of(GameObject& object);

    Vec2 AnchorMin() const { return _anchor.min; }
    Vec2 AnchorMax() const { return _anchor.max; }
    Vec2 Pivot() const { return _pivot.value_or((_anchor.min + _anchor.max) * 0.5F); }
    Vec2 AnchoredPosition() const;
    Vec2 SizeDelta() const;
    // Each of these leaves the other values as they are, so the rectangle moves.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 sizeDelta);

    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    // Whatever the anchors span.
    void SetSize(Vec2 size);
    // In the object's own space, where the pivot is the origin.
    Rect LocalRect() const;
    // In the parent's space, leaving its own scale and rotation aside.
    Rect RectInParent() const;
    // Anchors it to the parent's top left corner and makes it cover this part of the parent's own space.
    void Cover(const Rect& area);

    // Of the pivot. On a screen canvas, world units are screen pixels.
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Vec2 WorldToLocal(Vec3 world) const;
    Vec3 LocalToWorld(Vec2 local) const;
    Vec2 ScreenToLocal(Vec2 screen) const { return WorldToLocal({screen, 0}); }
    // The upright box round the rectangle, in world units.
    Rect WorldRect() const;
    // The upright box round all of these rectangles, in world units: the union of their WorldRects in this order, for
    // less work when they share a parent.
    static Rect WorldRectAround(std::span<const RectTransform* const> rects);

    RectTransform* ParentRect() const;
    bool IgnoresLayout() const { return _ignoreLayout; }

    // Brings the Transforms at and below the object in line with their rectangles. Skips what has not changed.
    static void PlaceBranch(const GameObject& root);

    void OnEnable() override { Place(); }
    void OnFieldsChanged() override { PlaceBranch(GetGameObject()); }

private:
    // All that the places of the children depend on, besides their own values.
    struct BranchState {
        Rect rect;
        std::uint32_t hierarchy;

        bool operator==(const BranchState&) const = default;
    };
    // Where the last search for the rectangle above ended: at the object that has it, or at the top without one.
    struct ParentSearch {
        std::uint32_t ownCount;
        const GameObject* end;
        ObjectId endId;
        std::uint32_t endCount;
    };

    Vec2 AnchorPoint() const;
    Vec2 MarginShift() const;
    void FollowTransform() const;
    void Place() const;
    void PlaceWithAncestors() const;
    // Once it and the rectangles above it are placed.
    Rect PlacedWorldRect() const;

    Anchors _anchor;
    std::optional<Vec2> _pivot;
    mutable Vec2 _position{0};
    Vec2 _size{0};
    Vec4 _margin{0};
    bool _ignoreLayout = false;
    // The local position last given to the Transform; any other means that somebody has moved it.
    mutable Vec2 _placedAt{0};

    mutable std::optional<BranchState> _placedBranch;
    mutable std::optional<ParentSearch> _parentSearch;
    mutable RectTransform* _parentRect = nullptr;
};

} // namespace Engine
