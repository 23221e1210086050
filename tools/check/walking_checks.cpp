#include "check/content_checks.h"
#include "check/inspection.h"
#include "check/report.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/references.h"
#include "save_data/status/tuto_progress.h"
#include "statics/enums/stackable_item_type.h"

#include <map>

namespace Check {
namespace {

using namespace Tavrel;

constexpr Vec3 START{0, 0, 0};
constexpr Vec3 REBIRTH_POINTS[] = {START, {18, 0, 4}};
constexpr float ON_THE_SPOT = 0.3F;
constexpr float ARMS_REACH = 1.5F;
// How far before and behind a barrier's middle its two sides are tested.
constexpr float BESIDE_A_BARRIER = 1.6F;

// What the hero must get to, and how near.
constexpr std::pair<std::string_view, float> PLACES[] = {
    {"EnemySpawnGroup", ON_THE_SPOT}, {"PurchasePlace", ON_THE_SPOT}, {"ShortCutObject", ON_THE_SPOT},
    {"InteractionPlace", ARMS_REACH}, {"ChestSpawner", ARMS_REACH},   {"StoneTorch", ARMS_REACH},
    {"EdibleItemBase", ARMS_REACH}};

// A lock or a gate, with the live copies of the obstacles that shut it.
struct Barrier {
    const Component* owner;
    std::vector<GameObject*> obstacles;
};

// Drops the height, so that places are compared on the plane where START lies.
Vec3 PlaceOf(const Component& component) {
    const Vec3 position = component.GetTransform().Position();
    return {position.x, 0, position.z};
}

bool CanReach(Vec3 place, float reach) {
    const NavPath path = Navigation::FindPath(START, place);
    if (path.corners.empty())
        return false;
    const Vec3 gap = path.corners.back() - place;
    return std::hypot(gap.x, gap.z) <= reach;
}

// Brings one component of the scene to life by itself, so that none of the game's own code runs.
template <class T>
GameObject* StandIn(T& original) {
    GameObject& object = GameObject::Create(original.GetGameObject().Name());
    // Stays inactive until the fields are copied, so that the component first becomes active with
    // the original's values.
    object.SetActive(false);
    object.GetTransform().SetPosition(original.GetTransform().Position());
    object.GetTransform().SetRotation(original.GetTransform().Rotation());
    // The copy is given no parent, so the original's world scale has to become its local scale.
    object.GetTransform().SetLocalScale(original.GetTransform().WorldScale());
    T& copy = object.AddComponent<T>();
    for (const FieldInfo& field : T::StaticComponentType().Fields())
        field.kind->copy(field.address(original), field.address(copy), CloneMap());
    object.SetActive(true);
    return &object;
}

// The walkable ground with everything on it standing, built or not, and every barrier shut.
class Ground {
public:
    Ground() {
        for (NavSurface* surface : GameScene().GetComponentsInChildren<NavSurface>(true))
            StandIn(*surface);
        // Only the obstacles are remembered, because the surfaces are not switched off later.
        for (NavObstacle* obstacle : GameScene().GetComponentsInChildren<NavObstacle>(true))
            _obstacles[obstacle] = StandIn(*obstacle);
    }

    // By the value of that field, which says when they open.
    template <class When>
    std::map<When, std::vector<Barrier>> Barriers(std::string_view type, std::string_view field) const {
        // The map is sorted by its key, and CheckWalking relies on that to open barriers from the
        // lowest step or stage upwards.
        std::map<When, std::vector<Barrier>> barriers;
        for (Component* owner : Placed(type)) {
            Barrier& barrier = barriers[FieldOf<When>(*owner, field)].emplace_back(Barrier{owner, {}});
            for (NavObstacle* obstacle : owner->GetGameObject().GetComponentsInChildren<NavObstacle>(true))
                barrier.obstacles.push_back(_obstacles.at(obstacle));
        }
        return barriers;
    }

private:
    std::map<const NavObstacle*, GameObject*> _obstacles;
};

// Tests all barriers of one step before opening any. Opened one by one, the first could let the
// hero walk round the second and raise a false error.
void CheckAndOpen(const std::vector<Barrier>& barriers) {
    for (const Barrier& barrier : barriers) {
        // Lock areas also serve to take props away at their step.
        if (barrier.obstacles.empty() && barrier.owner->GetComponentType().Name() == "OnBoardingLockArea")
            continue;
        const Vec3 middle = PlaceOf(*barrier.owner);
        const Vec3 across = barrier.owner->GetTransform().Forward() * BESIDE_A_BARRIER;
        // Adds two bools. A sum of 1 is right: the hero can stand on one side only. 0 means that
        // neither side can be reached, 2 that there is a way round.
        const int sides = CanReach(middle - across, ON_THE_SPOT) + CanReach(middle + across, ON_THE_SPOT);
        Report(*barrier.owner).Require(sides > 0, "cannot be reached by the time it opens");
        Report(*barrier.owner).Require(sides < 2, "can be walked round while it is shut");
    }
    for (const Barrier& barrier : barriers)
        for (GameObject* obstacle : barrier.obstacles)
            obstacle->SetActive(false);
}

// A shortcut may only lead to where the hero could walk anyway.
void CheckShortcuts() {
    for (Component* shortcut : Placed("ShortCutObject")) {
        const Transform* landing = FieldOf<Ref<Transform>>(*shortcut, "_endPoint");
        // A shortcut whose entrance is still out of reach is passed over; CheckWalking asks again
        // after each set of gates.
        if (landing && CanReach(PlaceOf(*shortcut), ON_THE_SPOT))
            Report(*shortcut).Require(CanReach(landing->Position(), ON_THE_SPOT),
                                      "lands off the ground or behind a gate");
    }
}

// Must run before any barrier opens, since it judges the ground that the hero has at the start.
void CheckFirstSteps() {
    for (const Vec3& point : REBIRTH_POINTS)
        Report("The game scene")
            .Require(CanReach(point, ON_THE_SPOT), "the rebirth point ({}, {}) is shut in", point.x, point.z);
    for (Component* harvestable : Placed("HarvestableObject"))
        if (FieldOf<E_StackableItemType>(*harvestable, "_stackableItemType") != E_StackableItemType::Stackable_Wood)
            Report(*harvestable)
                .Require(!CanReach(PlaceOf(*harvestable), ARMS_REACH), "could fill the first cargo, which is for wood");
}

// Tests and removes the arrows of steps below the limit; the rest wait for a later call. With
// locks at steps 3 and 5, an arrow of step 3 or 4 is tested in the call for 5, when lock 3 is open
// and lock 5 still shut.
void CheckArrowsBefore(E_TutoProgress limit, std::vector<Component*>& unchecked) {
    constexpr float IN_SIGHT_OF_IT = 2.5F;
    std::erase_if(unchecked, [&](Component* arrow) {
        if (FieldOf<E_TutoProgress>(*arrow, "_targetProgress") >= limit)
            return false;
        Report(*arrow).Require(CanReach(PlaceOf(*arrow), IN_SIGHT_OF_IT),
                               "points at a place that is locked at its step");
        return true;
    });
}

void CheckSpawnCircle(Component& group) {
    constexpr int DEGREES_APART = 20;
    constexpr float ROUND_A_TREE = 1;
    const float radius = FieldOf<float>(group, "_boundaryDistance");
    bool isWalkable = true;
    // Samples 360 / 20 = 18 points on the rim. After the first bad one no more are sampled, and
    // the group gets a single error.
    for (int bearing = 0; bearing < 360; bearing += DEGREES_APART) {
        const Vec3 rim = PlaceOf(group) + AngleAxis(static_cast<float>(bearing), VEC_UP) * VEC_FORWARD * radius;
        isWalkable = isWalkable && Navigation::SamplePosition(rim, ROUND_A_TREE);
    }
    Report(group).Require(isWalkable, "spawns off the walkable ground");
}

int CheckPlaces() {
    int count = 0;
    for (const auto& [type, reach] : PLACES) {
        for (const Component* place : Placed(type)) {
            const Vec3 at = PlaceOf(*place);
            Report(*place).Require(CanReach(at, reach), "cannot be reached at ({:.1f}, {:.1f})", at.x, at.z);
            ++count;
        }
    }
    for (Component* group : Placed("EnemySpawnGroup"))
        CheckSpawnCircle(*group);
    return count;
}

} // namespace

// Opens the world in the order of play: the tutorial's locks, then the gates.
int CheckWalking() {
    const Ground ground;
    CheckFirstSteps();

    std::vector<Component*> arrows = Placed("OnBoardingFieldArrow");
    for (const auto& [step, locks] : ground.Barriers<E_TutoProgress>("OnBoardingLockArea", "_targetProgress")) {
        CheckArrowsBefore(step, arrows);
        CheckAndOpen(locks);
    }
    // No lock is left to set a limit, so the highest int lets the remaining arrows through.
    CheckArrowsBefore(static_cast<E_TutoProgress>(std::numeric_limits<int>::max()), arrows);

    for (const auto& [stage, gates] : ground.Barriers<int>("StageBlocker", "_targetStage")) {
        CheckShortcuts();
        CheckAndOpen(gates);
    }
    // The loop looks at shortcuts before it opens each stage, so the ground behind the last gates
    // needs one more look.
    CheckShortcuts();
    return CheckPlaces();
}

} // namespace Check
