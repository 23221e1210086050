#pragma once

#include "engine/physics/shape.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

// Keeps shapes in one bounding-volume tree to a layer and works out, step by step, which pairs touch. Only the
// bodies placed since the last step are tested; the contacts among the rest are carried over.
class CollisionWorld {
public:
    static constexpr int LAYER_COUNT = 32;
    using BodyId = uint32_t;
    // For each layer, the mask of the layers that it touches.
    using LayerMatrix = std::array<uint32_t, LAYER_COUNT>;

    enum class Phase { Exit, Enter, Stay };
    struct Notice {
        Phase phase;
        // How far along this step's motion the contact began, 0..1.
        float time;
        BodyId first;
        BodyId second;

        auto operator<=>(const Notice&) const = default;
    };
    struct Hit {
        BodyId body;
        Shape::Entry entry;
    };

    CollisionWorld();
    ~CollisionWorld();

    // A new body touches nothing until it is placed. Ids are small and dense; a removed body's id stays its own
    // through the step that reports its exits.
    BodyId Add();
    void Remove(BodyId id);
    bool IsRemoved(BodyId id) const;
    void Place(BodyId id, const Shape& shape, int layer, bool isTrigger);

    // Exits, then enters (the earliest first), then stays. Valid until the next step.
    std::span<const Notice> Step(const LayerMatrix& matrix);
    // Takes back an enter that was not passed on, so that no exit follows it.
    void Forget(const Notice& enter);

    // The nearest solid body along the unit vector `direction`.
    std::optional<Hit> Cast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask);

private:
    struct Body;
    struct Trees;
    struct Contact {
        BodyId first;
        BodyId second;
        float time;

        auto operator<=>(const Contact&) const = default;
    };

    template <class Visit>
    void Query(const Vec3& low, const Vec3& high, uint32_t layerMask, Visit visit);
    void MarkChanged(BodyId id);
    void FindContacts(BodyId id, uint32_t layerMask);
    void CompareContacts();
    void SettleChangedBodies();

    std::unique_ptr<Trees> _trees;
    std::vector<Body> _bodies;
    std::vector<BodyId> _changed;
    std::vector<BodyId> _retired;
    std::vector<BodyId> _free;
    std::vector<Contact> _contacts;
    std::vector<Contact> _nextContacts;
    std::vector<Notice> _notices;
};

} // namespace Engine
