#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/layers.h"

#include <cstdint>
#include <optional>

namespace Engine {

class Collider;

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

// Trigger notices and rays. Which layers meet is the settings asset "Settings/Physics":
//
//     {"touches": {"AllyBullet": ["Enemy"], "Item": ["Player"]}}
//
// A pair named once holds both ways. Two colliders make contact when their layers meet and at least one is a trigger.
class Physics {
public:
    // Finds the contacts and tells the components on both objects: all exits, then enters, then stays, in an order
    // that is the same on every run. Nothing is reported at any other time.
    //
    // Switching a collider off ends its contacts, and the exit reaches even components that are inactive by then;
    // switching it on again starts fresh ones. A destroyed collider leaves without notice. A trigger that has moved by
    // more than its own radius is tested along the whole way, nearest contact first, unless it leapt more than 5 units.
    static void Step();

    // The nearest solid collider on those layers, as things stand now. One that holds the origin is passed over.
    static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers);

    // How many steps have begun. During a step's notices, that step's own number.
    static std::int64_t StepsBegun();

private:
    friend class Collider;

    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    static void ListUnderLayer(Collider& collider);
    static void FollowTransforms();
};

} // namespace Engine
