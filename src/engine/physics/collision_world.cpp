/*
 * Finds which shapes touch by querying bounding-box trees, and reports how the contacts differ
 * from those of the step before. Place and Remove update the trees at once but only mark a body as
 * changed; Step then drops the contacts of changed bodies, searches for them afresh, compares the
 * sorted old and new lists, and settles those bodies for the next round. Cast reads the same
 * trees, so it sees a placement without waiting for a step.
 */
#include "engine/physics/collision_world.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

// Leaves are this much larger than their bodies, so that small moves leave the tree alone.
constexpr float LEAF_MARGIN = 0.25f;
// A trigger that moves farther than this in one step was put there: it has not flown through what lies between.
constexpr float TELEPORT_DISTANCE = 5;
// Keeps the stride count finite for a shape whose inner radius is tiny or zero: the longest sweep,
// 5, takes about 100 strides.
constexpr float FINEST_SWEEP_STRIDE = 0.05f;
// Where a leaf that no body holds waits, far from anything that a query could reach, for the next body of its layer.
constexpr float PARKING_PLACE = 1e30f;
constexpr int PARKED = -1;

btDbvtVolume Volume(const Vec3& low, const Vec3& high) {
    return btDbvtVolume::FromMM({low.x, low.y, low.z}, {high.x, high.y, high.z});
}

} // namespace

struct CollisionWorld::Body {
    Shape shape;
    btDbvtNode* leaf = nullptr;
    int layer = 0;
    bool isTrigger = false;
    bool isChanged = false;
    bool isRemoved = false;
    // Empty until the body's first step has ended, so a body just added is never swept, even in a
    // reused slot.
    std::optional<Vec3> centerAtLastStep;
    // This step's motion, for a trigger fast enough to have jumped over something; otherwise zero.
    Vec3 sweep{};

    bool IsSwept() const { return sweep != Vec3(0); }

    Vec3 MotionToSweep() const {
        if (!isTrigger || !centerAtLastStep) {
            return {};
        }
        const Vec3 motion = shape.center - *centerAtLastStep;
        const float distance = glm::length(motion);
        // With an inner radius of 0.5, a motion of 0.4 needs no sweep, one of 2 is swept, and one
        // of 6 counts as a teleport.
        return distance > shape.InnerRadius() && distance <= TELEPORT_DISTANCE ? motion : Vec3(0);
    }

    std::optional<float> TimeOfContact(const Shape& other) const {
        if (!IsSwept()) {
            return shape.Overlaps(other) ? std::optional(1.0f) : std::nullopt;
        }
        // A sweep of 2 with an inner radius of 0.5 makes 4 strides, tested at times 0.25, 0.5,
        // 0.75 and 1. The first that overlaps is the answer; the starting place is not among them.
        const int strides =
            static_cast<int>(std::ceil(glm::length(sweep) / std::max(shape.InnerRadius(), FINEST_SWEEP_STRIDE)));
        Shape moving = shape;
        for (int stride = 1; stride <= strides; ++stride) {
            const float time = static_cast<float>(stride) / static_cast<float>(strides);
            moving.center = shape.center - sweep * (1 - time);
            if (moving.Overlaps(other)) {
                return time;
            }
        }
        return std::nullopt;
    }
};

// Bodies come and go every frame. The tree would make and free a node for each, so a leaf given up is parked in its
// tree instead and lent to the next body placed in that layer.
struct CollisionWorld::Trees {
    std::array<btDbvt, LAYER_COUNT> byLayer;
    std::array<std::vector<btDbvtNode*>, LAYER_COUNT> parked;
    // Shared by all queries to save allocations. A visit must therefore not start another Query,
    // which would empty the stack under the walk in progress.
    btNodeStack stack;
    uint32_t usedLayers = 0;

    btDbvtNode* Take(int layer, btDbvtVolume& volume) {
        if (parked[layer].empty()) {
            return byLayer[layer].insert(volume, nullptr);
        }
        btDbvtNode* leaf = parked[layer].back();
        parked[layer].pop_back();
        byLayer[layer].update(leaf, volume);
        return leaf;
    }

    void Park(int layer, btDbvtNode* leaf) {
        btDbvtVolume far = btDbvtVolume::FromCR({PARKING_PLACE, PARKING_PLACE, PARKING_PLACE}, 0);
        byLayer[layer].update(leaf, far);
        leaf->dataAsInt = PARKED;
        parked[layer].push_back(leaf);
    }
};

CollisionWorld::CollisionWorld() : _trees(std::make_unique<Trees>()) {}

CollisionWorld::~CollisionWorld() = default;

template <class Visit>
void CollisionWorld::Query(const Vec3& low, const Vec3& high, uint32_t layerMask, Visit visit) {
    struct Policy : btDbvt::ICollide {
        explicit Policy(Visit& visit) : visit(visit) {}
        using btDbvt::ICollide::Process;
        void Process(const btDbvtNode* leaf) override {
            if (leaf->dataAsInt != PARKED) {
                visit(static_cast<BodyId>(leaf->dataAsInt));
            }
        }
        Visit& visit;
    } policy(visit);

    const btDbvtVolume volume = Volume(low, high);
    for (uint32_t layers = layerMask & _trees->usedLayers; layers != 0; layers &= layers - 1) {
        const btDbvt& tree = _trees->byLayer[std::countr_zero(layers)];
        tree.collideTVNoStackAlloc(tree.m_root, volume, _trees->stack, policy);
    }
}

CollisionWorld::BodyId CollisionWorld::Add() {
    if (_free.empty()) {
        _bodies.emplace_back();
        return static_cast<BodyId>(_bodies.size() - 1);
    }
    const BodyId id = _free.back();
    _free.pop_back();
    _bodies[id] = {};
    return id;
}

// Parking the leaf hides the body from queries at once, while marking it changed makes the next
// Step drop its contacts and report their exits. Only the Step after that frees the id.
void CollisionWorld::Remove(BodyId id) {
    Body& body = _bodies[id];
    if (body.leaf) {
        _trees->Park(body.layer, std::exchange(body.leaf, nullptr));
    }
    body.isRemoved = true;
    MarkChanged(id);
}

bool CollisionWorld::IsRemoved(BodyId id) const {
    return _bodies[id].isRemoved;
}

void CollisionWorld::Place(BodyId id, const Shape& shape, int layer, bool isTrigger) {
    Body& body = _bodies[id];
    // A leaf belongs to one layer's tree, so it has to be parked there before body.layer is
    // overwritten.
    if (body.leaf && body.layer != layer) {
        _trees->Park(body.layer, std::exchange(body.leaf, nullptr));
    }
    body.shape = shape;
    body.layer = layer;
    body.isTrigger = isTrigger;
    MarkChanged(id);

    const Vec3 reach = shape.Reach();
    btDbvtVolume volume = Volume(shape.center - reach, shape.center + reach);
    btDbvt& tree = _trees->byLayer[layer];
    if (body.leaf) {
        tree.update(body.leaf, volume, LEAF_MARGIN);
        return;
    }
    body.leaf = _trees->Take(layer, volume);
    body.leaf->dataAsInt = static_cast<int>(id);
    _trees->usedLayers |= 1u << layer;
}

std::span<const CollisionWorld::Notice> CollisionWorld::Step(const LayerMatrix& matrix) {
    _free.insert(_free.end(), _retired.begin(), _retired.end());
    _retired.clear();

    _nextContacts.clear();
    for (const Contact& contact : _contacts) {
        if (!_bodies[contact.first].isChanged && !_bodies[contact.second].isChanged) {
            _nextContacts.push_back(contact);
        }
    }
    // All sweeps must be known before the first search, because FindContacts asks whether the
    // other body is swept too.
    for (const BodyId id : _changed) {
        _bodies[id].sweep = _bodies[id].MotionToSweep();
    }
    for (const BodyId id : _changed) {
        if (!_bodies[id].isRemoved) {
            // A pair is looked for from whichever body changed, with that body's row of the
            // matrix, so the result depends on who moved unless the matrix is symmetrical.
            FindContacts(id, matrix[_bodies[id].layer]);
        }
    }
    // A pair with a swept body can be found from both sides at different times. Sorting puts the
    // earliest first and unique keeps it: of (2, 5, 0.25) and (2, 5, 1) the former stays.
    std::ranges::sort(_nextContacts);
    const auto repeats = std::ranges::unique(
        _nextContacts, {}, [](const Contact& contact) { return std::pair(contact.first, contact.second); });
    _nextContacts.erase(repeats.begin(), repeats.end());

    CompareContacts();
    _contacts.swap(_nextContacts);
    SettleChangedBodies();
    return _notices;
}

// The time is part of the match, so the notice must be passed as the latest Step gave it. The
// notices themselves stay intact, so a caller may do this while going through them. If the pair
// still touches when either body is next tested, it enters again.
void CollisionWorld::Forget(const Notice& enter) {
    std::erase(_contacts, Contact{enter.first, enter.second, enter.time});
}

std::optional<CollisionWorld::Hit> CollisionWorld::Cast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                        uint32_t layerMask) {
    const Vec3 end = origin + direction * maxDistance;
    std::optional<Hit> nearest;
    Query(glm::min(origin, end), glm::max(origin, end), layerMask, [&](BodyId id) {
        const auto entry = _bodies[id].isTrigger ? std::nullopt : _bodies[id].shape.Cast(origin, direction);
        if (entry && entry->distance <= maxDistance) {
            // Each hit shortens the range for the rest: after one at 6, another at 8 is refused.
            maxDistance = entry->distance;
            nearest = Hit{id, *entry};
        }
    });
    return nearest;
}

void CollisionWorld::MarkChanged(BodyId id) {
    if (!std::exchange(_bodies[id].isChanged, true)) {
        _changed.push_back(id);
    }
}

void CollisionWorld::FindContacts(BodyId id, uint32_t layerMask) {
    const Body& body = _bodies[id];
    const Vec3 reach = body.shape.Reach();
    const Vec3 end = body.shape.center;
    const Vec3 start = end - body.sweep;
    Query(glm::min(start, end) - reach, glm::max(start, end) + reach, layerMask, [&](BodyId otherId) {
        const Body& other = _bodies[otherId];
        // When both bodies changed and neither is swept, both searches would give the same
        // contact, so the lower id records it: of 3 and 7, the search from 7 skips 3. A swept body
        // makes both searches necessary, since each follows only its own body's motion.
        const bool isFoundByOther = other.isChanged && otherId < id && !body.IsSwept() && !other.IsSwept();
        if (otherId == id || isFoundByOther || (!body.isTrigger && !other.isTrigger)) {
            return;
        }
        if (const auto time = body.TimeOfContact(other.shape)) {
            _nextContacts.push_back({std::min(id, otherId), std::max(id, otherId), *time});
        }
    });
}

void CollisionWorld::CompareContacts() {
    _notices.clear();
    const auto pairOf = [](const Contact& contact) { return std::pair(contact.first, contact.second); };
    const auto report = [&](Phase phase, const std::vector<Contact>& contacts, const std::vector<Contact>& others,
                            bool ifShared) {
        // Both lists are sorted by pair, so one forward pass is enough. With old pairs (1, 2), (1,
        // 4) and new pairs (1, 4), (2, 3), the three calls report exit (1, 2), enter (2, 3) and
        // stay (1, 4).
        auto other = others.begin();
        for (const Contact& contact : contacts) {
            while (other != others.end() && pairOf(*other) < pairOf(contact)) {
                ++other;
            }
            if (ifShared == (other != others.end() && pairOf(*other) == pairOf(contact))) {
                _notices.push_back({phase, phase == Phase::Enter ? contact.time : 0, contact.first, contact.second});
            }
        }
    };
    report(Phase::Exit, _contacts, _nextContacts, false);
    report(Phase::Enter, _nextContacts, _contacts, false);
    // The order of Phase's values keeps exits ahead of enters, and time then ranks the enters: one
    // at 0.25 precedes one at 1 whatever their ids. Stays are appended afterwards, already in pair
    // order.
    std::ranges::sort(_notices);
    report(Phase::Stay, _nextContacts, _contacts, true);
}

void CollisionWorld::SettleChangedBodies() {
    std::erase_if(_changed, [&](BodyId id) {
        Body& body = _bodies[id];
        // The next sweep is measured from here. A swept body that is not placed again then shows
        // no motion, is tested only where it rests, and so exits whatever it had passed.
        body.centerAtLastStep = body.shape.center;
        if (body.isRemoved) {
            _retired.push_back(id);
        }
        // A swept body is tested again even if it now rests, to leave what it only flew through.
        body.isChanged = body.IsSwept() && !body.isRemoved;
        return !body.isChanged;
    });
}

} // namespace Engine
