/*
 * Edits one component of a position or scale by reading the whole vector, replacing that component
 * through WithAxis and writing the vector back. The plain setters and adders work on the world
 * position, those with Local in their name on the position relative to the parent, and the scale
 * functions on the local scale. The overloads for a GameObject forward to its transform.
 */
#pragma once

#include "common/extensions/namespace.h"
#include "engine/scene/game_object.h"

// Shortcuts for changing one part of a transform, and for walking its children.
namespace Tavrel::Common::Exrensions {

void DeleteChildren(const GameObject& self);
void DeleteChildren(const Transform& self);
// A direct child or a path of children; failing that, the same below each child in turn.
Transform* FindDeepChild(const Transform& aParent, std::string_view aName);
Transform& ResetTRS(Transform& t);
Transform& SetTRS(Transform& self, const Transform& other);

// Works on its own copy, so the vector passed in stays as it was and the caller has to write the
// result back. The axis is 0 for x, 1 for y and 2 for z; other values are out of range. With (1,
// 2, 3), axis 1 and value 5 the result is (1, 5, 3).
inline Vec3 WithAxis(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

inline void SetX(Transform& t, float value) {
    t.SetPosition(WithAxis(t.Position(), 0, value));
}

inline void SetY(Transform& t, float value) {
    t.SetPosition(WithAxis(t.Position(), 1, value));
}

inline void SetZ(Transform& t, float value) {
    t.SetPosition(WithAxis(t.Position(), 2, value));
}

// Reads the position twice, once for the sum and once inside SetX, which keeps y and z.
inline void AddX(Transform& t, float value) {
    SetX(t, t.Position().x + value);
}

inline void AddY(Transform& t, float value) {
    SetY(t, t.Position().y + value);
}

inline void AddZ(Transform& t, float value) {
    SetZ(t, t.Position().z + value);
}

// Relative to the parent: under a parent moved to x = 10, unrotated and unscaled, a value of 2
// puts the object at world x = 12.
inline void SetLocalX(Transform& t, float value) {
    t.SetLocalPosition(WithAxis(t.LocalPosition(), 0, value));
}

inline void SetLocalY(Transform& t, float value) {
    t.SetLocalPosition(WithAxis(t.LocalPosition(), 1, value));
}

inline void SetLocalZ(Transform& t, float value) {
    t.SetLocalPosition(WithAxis(t.LocalPosition(), 2, value));
}

inline void SetLocalX(GameObject& go, float value) {
    SetLocalX(go.GetTransform(), value);
}

inline void SetLocalY(GameObject& go, float value) {
    SetLocalY(go.GetTransform(), value);
}

inline void SetLocalZ(GameObject& go, float value) {
    SetLocalZ(go.GetTransform(), value);
}

inline void SetScaleXYZ(Transform& t, float x, float y, float z) {
    t.SetLocalScale({x, y, z});
}

inline void SetScaleX(Transform& t, float value) {
    t.SetLocalScale(WithAxis(t.LocalScale(), 0, value));
}

inline void SetScaleY(Transform& t, float value) {
    t.SetLocalScale(WithAxis(t.LocalScale(), 1, value));
}

inline void SetScaleZ(Transform& t, float value) {
    t.SetLocalScale(WithAxis(t.LocalScale(), 2, value));
}

// Adds to the factor rather than multiplying it: a scale of 2 with a value of 0.5 becomes 2.5.
inline void AddScaleX(Transform& t, float value) {
    SetScaleX(t, t.LocalScale().x + value);
}

inline Vec3 LocalXYZ(const GameObject& go) {
    return go.GetTransform().LocalPosition();
}

inline float LocalX(const GameObject& go) {
    return LocalXYZ(go).x;
}

inline float LocalY(const GameObject& go) {
    return LocalXYZ(go).y;
}

inline float LocalZ(const GameObject& go) {
    return LocalXYZ(go).z;
}

inline Vec2 LocalXY(const GameObject& go) {
    return {LocalX(go), LocalY(go)};
}

// Flattens the local position onto z = 0, whatever depth the object has.
inline Vec3 LocalXY0(const GameObject& go) {
    return {LocalXY(go), 0};
}

inline Vec3 GlobalXYZ(const GameObject& go) {
    return go.GetTransform().Position();
}

} // namespace Tavrel::Common::Exrensions
