/*
 * Keeps the collision world in line with the scene and turns what it finds into trigger calls on
 * components. Colliders come in through Add, and the body number the world hands out is their
 * index in collidersByBody. Step and Raycast both run FollowTransforms before they question the
 * world, so their answers rest on current transforms. Step then maps the body numbers of each
 * notice back to colliders and tells the components on both objects.
 */
#include "engine/physics/physics.h"

#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_world.h"
#include "engine/scene/game_object.h"

namespace Engine {
namespace {

using Phase = CollisionWorld::Phase;

struct PhysicsSettings {
    std::map<std::string, LayerMask> touches;
};
BOOST_DESCRIBE_STRUCT(PhysicsSettings, (), (touches))

[[clang::no_destroy]] CollisionWorld world;
[[clang::no_destroy]] std::array<ActiveList<Collider>, Layers::MAX_COUNT> collidersByLayer;
[[clang::no_destroy]] std::vector<Ref<Collider>> collidersByBody;
std::int64_t stepsBegun = 0;

// Makes the matrix symmetric whichever side names the pair. If layer 3 names layer 5, row 3 gains
// bit 5 and the inner loop gives row 5 bit 3. Without settings the matrix stays zero and no layers
// meet.
CollisionWorld::LayerMatrix LoadMatrix() {
    CollisionWorld::LayerMatrix matrix{};
    const auto settings = Resources::Load<PhysicsSettings>("Settings/Physics");
    if (!settings)
        return matrix;
    for (const auto& [name, others] : settings->touches) {
        const int layer = Layers::IndexOf(name);
        matrix[layer] |= others.bits;
        for (int other = 0; other < Layers::MAX_COUNT; ++other)
            if (others.Contains(other))
                matrix[other] |= 1U << layer;
    }
    return matrix;
}

// Loaded on first use and kept, so later changes to the settings do not reach a running program.
const CollisionWorld::LayerMatrix& Matrix() {
    static const CollisionWorld::LayerMatrix matrix = LoadMatrix();
    return matrix;
}

// The count is taken before the first call, so a component added by a handler does not hear of
// this notice.
void Notify(const Collider& receiver, Phase phase, Collider& other) {
    const auto& components = receiver.GetGameObject().Components();
    // By index: a handler may add components.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        if (phase == Phase::Exit)
            component.OnTriggerExit(other);
        else if (phase == Phase::Enter)
            component.OnTriggerEnter(other);
        else
            component.OnTriggerStay(other);
    }
}

} // namespace

std::int64_t Physics::StepsBegun() {
    return stepsBegun;
}

void Physics::Step() {
    // Counted before the early return, so a step without colliders has a number too.
    ++stepsBegun;
    if (collidersByBody.empty())
        return;
    FollowTransforms();
    for (const CollisionWorld::Notice& notice : world.Step(Matrix())) {
        Collider* first = collidersByBody[notice.first];
        Collider* second = collidersByBody[notice.second];
        if (!first || !second)
            continue;
        // An earlier handler may have switched either off: a bullet that died on one unit never meets the next.
        if (notice.phase != Phase::Exit && (world.IsRemoved(notice.first) || world.IsRemoved(notice.second))) {
            // This enter was not delivered, so the world must drop the contact, or an exit could
            // follow that no component saw begin.
            if (notice.phase == Phase::Enter)
                world.Forget(notice);
            continue;
        }
        Notify(*first, notice.phase, *second);
        Notify(*second, notice.phase, *first);
    }
}

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    constexpr float LONGEST_RAY = 1e6F;
    // The length of the direction does not matter: (0, 0, 5) with a maxDistance of 10 reaches 10
    // units, not 50. A zero direction hits nothing.
    const Vec3 heading = Normalized(direction);
    if (heading == VEC_ZERO)
        return std::nullopt;
    FollowTransforms();
    const auto hit = world.Cast(origin, heading, std::min(maxDistance, LONGEST_RAY), layers.bits);
    if (!hit)
        return std::nullopt;
    const auto [distance, normal] = hit->entry;
    return RaycastHit{collidersByBody[hit->body], origin + heading * distance, normal, distance};
}

void Physics::Add(Collider& collider) {
    collider._body = world.Add();
    // Grows the table to hold the new index and does not shrink it: body 4 with three entries
    // makes it five long.
    collidersByBody.resize(std::max<std::size_t>(collidersByBody.size(), collider._body + 1));
    collidersByBody[collider._body] = &collider;
    ListUnderLayer(collider);
}

// The entry in collidersByBody stays, because the next Step still needs it to deliver the exits.
void Physics::Remove(Collider& collider) {
    collidersByLayer[collider._listedLayer].Remove(collider._slot);
    world.Remove(collider._body);
}

void Physics::ListUnderLayer(Collider& collider) {
    // Must run before _listedLayer changes, since the slot belongs to the list of the old layer.
    collidersByLayer[collider._listedLayer].Remove(collider._slot);
    collider._listedLayer = collider.GetGameObject().Layer();
    collidersByLayer[collider._listedLayer].Add(collider, collider._slot);
    // The world learns a body's layer through Place, so the collider has to be placed again even
    // if it has not moved.
    collider.MarkReshaped();
}

// Only the colliders whose objects may have moved, or that were reshaped, are looked at: most never move.
void Physics::FollowTransforms() {
    Transform::TakeMoved(Transform::Watcher::Physics, [](Transform& transform) {
        transform.GetGameObject().ForEachComponent<Collider>([&](Collider& collider) {
            if (!collider._slot.IsListed())
                return;
            const std::uint32_t change = transform.ChangeCount();
            // Stores the new count and compares the old one in one go: 7 against 9 places the
            // body, and a second pass at 9 does nothing.
            if (std::exchange(collider._placedAtChange, change) != change)
                world.Place(collider._body, collider.WorldShape(), collider._listedLayer, collider._isTrigger);
        });
    });
}

} // namespace Engine
