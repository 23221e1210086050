// What a frame of simulation costs, scene by scene, at a fixed step and without drawing. The budget for the busiest
// ordinary play is 0.3 ms.

#include "engine/animation/animator.h"
#include "engine/core/data_node.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/runtime.h"
#include "engine/scene/layers.h"
#include "engine/scene/templates.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

using namespace Engine;

// Positions run from -84 to 84 on both axes, a span of 168 that fits on the 170 by 170 ground,
// which is placed at the origin.
constexpr float WORLD_REACH = 84;
constexpr float HERD_REACH = 23;
constexpr int TREE_COUNT = 600;
// Stepped before the timed loop, so that one-time work of the first frames stays out of the
// figures.
constexpr int WARM_UP_FRAMES = 120;

constexpr std::string_view GROUND = R"({"components": {"NavSurface": {"_size": [170, 170]}}})";
constexpr std::string_view TREE = R"({"layer": "Obstacle", "components": {"SphereCollider": {}, "NavObstacle": {}}})";
constexpr std::string_view PICKUP = R"({"layer": "Item", "components": {"SphereCollider": {"_isTrigger": true}}})";
// AddUnits looks the "Range" child up by name and finds the Animator among the children, so a
// change to this layout has to be matched there.
constexpr std::string_view UNIT = R"({
  "components": {"SphereCollider": {}, "NavAgent": {"_speed": 3, "_acceleration": 1000}},
  "children": [
    {"name": "Skin", "components": {"MeshRenderer": {"model": "Models/Characters/Hero"},
                                    "Animator": {"_controller": "Animators/Hero"}}},
    {"name": "Range", "components": {"SphereCollider": {"_isTrigger": true, "_radius": 3}}}]})";

Vec3 Anywhere(float reach) {
    return {Random::Range(-reach, reach), 0, Random::Range(-reach, reach)};
}

// Steers as a chasing unit does, with a fresh goal one unit ahead every frame.
class Roamer : public Component {
public:
    // Update uses the agent unchecked, so a Roamer belongs only on objects that carry a NavAgent,
    // as UNIT does.
    void Awake() override { _agent = GetComponent<NavAgent>(); }

    void Update() override {
        const Vec3 position = GetTransform().Position();
        // The squared length is compared with 1, so a goal less than one unit away counts as
        // reached. A goal that is never reached is dropped after 2 to 6 seconds.
        if (Time::Now() > _restlessAt || SqrLength(_goal - position) < 1) {
            _goal = Anywhere(HERD_REACH);
            _restlessAt = Time::Now() + Random::Range(2.0F, 6.0F);
        }
        GetTransform().LookAt(_goal);
        // When no point is found near the spot ahead, the agent's destination is left alone for
        // this frame.
        if (const auto ahead = Navigation::SamplePosition(position + Normalized(_goal - position) + VEC_UP, 2))
            _agent->SetDestination(*ahead);
    }

private:
    Ref<NavAgent> _agent;
    Vec3 _goal;
    double _restlessAt = 0;
};

// Does next to no work itself, so its cost is mainly that of the engine calling Update.
class Ticker : public Component {
public:
    void Update() override { _age += Time::DeltaTime(); }

private:
    float _age = 0;
};

// A running engine with an empty scene.
class Stage {
public:
    Stage() { _runtime.emplace(Options()); }
    ~Stage() {
        // The runtime was given this folder as its data folder, so it has to be gone before the
        // folder is removed.
        _runtime.reset();
        std::filesystem::remove_all(DataFolder());
    }

    // Only the second loop is timed. The scene must be filled before this is called, or the
    // warm-up would run without it.
    void Measure(benchmark::State& state) {
        for (int frame = 0; frame < WARM_UP_FRAMES; ++frame)
            _runtime->Step();
        for (auto _ : state)
            _runtime->Step();
    }

private:
    // The process id keeps two benchmark processes running at once from sharing a folder. Stages
    // within one process reuse the name, each removing the folder at its end.
    static std::filesystem::path DataFolder() {
        return std::filesystem::temp_directory_path() / ("tavrel-benchmark-" + std::to_string(getpid()));
    }

    // Every stage gets the same seed, so runs do not differ by it.
    static RuntimeOptions Options() {
        RuntimeOptions options{.seed = 1};
        options.application.dataFolder = DataFolder();
        return options;
    }

    std::optional<Runtime> _runtime;
};

// Builds one original from the JSON and fills the result with copies of it. The original is not in
// the result, and it is built even when count is 0.
std::vector<GameObject*> Scatter(std::string_view json, std::int64_t count, float reach) {
    const GameObject& original = *Templates::Build(DataFile::Parse(json, "benchmark"));
    std::vector<GameObject*> objects;
    while (std::ssize(objects) < count)
        objects.push_back(&Instantiate(original, Anywhere(reach), QUAT_IDENTITY));
    return objects;
}

// A reach of 0 leaves the ground at the origin. Only the trees are returned, so SwitchObstacle
// never turns the ground off.
std::vector<GameObject*> AddWoods() {
    Scatter(GROUND, 1, 0);
    return Scatter(TREE, TREE_COUNT, WORLD_REACH);
}

void AddPickups(std::int64_t count, bool active) {
    for (GameObject* pickup : Scatter(PICKUP, count, WORLD_REACH)) {
        // Added before the switch, so inactive pickups carry a Ticker as well.
        pickup->AddComponent<Ticker>();
        pickup->SetActive(active);
    }
}

// One in ten is on the hero's side.
void AddUnits(std::int64_t count) {
    // Indexes 0, 10, 20 and so on become allies: 100 units give 10 allies and 90 enemies.
    int index = 0;
    for (GameObject* unit : Scatter(UNIT, count, HERD_REACH)) {
        const bool isAlly = index++ % 10 == 0;
        unit->SetLayer(Layers::IndexOf(isAlly ? "Ally" : "Enemy"));
        unit->Find("Range")->SetLayer(Layers::IndexOf(isAlly ? "AllyBullet" : "EnemyBullet"));
        unit->GetComponentInChildren<Animator>()->Play("Move");
        unit->AddComponent<Roamer>();
    }
}

// The stage comes first because the scene is built inside its running engine. Ground and trees are
// added only along with units, which are what navigates.
void Frame(benchmark::State& state) {
    Stage stage;
    AddPickups(state.range(0), true);
    AddPickups(state.range(1), false);
    if (state.range(2) > 0) {
        AddWoods();
        AddUnits(state.range(2));
    }
    stage.Measure(state);
}

void BuildNavigationMesh(benchmark::State& state) {
    const Stage stage;
    GameObject& ground = *Scatter(GROUND, 1, 0).front();
    Scatter(TREE, TREE_COUNT, WORLD_REACH);
    // The query is part of each pass, so any mesh work put off until the next question is timed
    // too.
    for (auto _ : state) {
        ground.SetActive(false);
        ground.SetActive(true);
        benchmark::DoNotOptimize(Navigation::SamplePosition({}, 2));
    }
}

void SwitchObstacle(benchmark::State& state) {
    const Stage stage;
    const std::vector<GameObject*> trees = AddWoods();
    // Asked once before timing, so that work done for a first query is not charged to the first
    // pass.
    Navigation::SamplePosition({}, 2);
    std::size_t next = 0;
    for (auto _ : state) {
        // Walks the trees in a circle: the first 600 passes flip each tree once, and the next 600
        // flip it back.
        GameObject& tree = *trees[next++ % trees.size()];
        tree.SetActive(!tree.IsActiveSelf());
        benchmark::DoNotOptimize(Navigation::SamplePosition({}, 2));
    }
}

// What the hero's steering asks of the navigation in a frame while the stick is held, at the most: a walk along the rim
// for each of its five headings, among the woods.
void SteerAmongTheWoods(benchmark::State& state) {
    constexpr int HEADINGS = 5;
    const Stage stage;
    AddWoods();
    Navigation::SamplePosition({}, 2);
    for (auto _ : state) {
        const Vec3 from = Anywhere(HERD_REACH);
        for (int heading = 0; heading < HEADINGS; ++heading) {
            // The angle covers a full turn, and its sine and cosine put the target one unit from
            // the start.
            const float angle = Random::Range(0.0F, 6.2832F);
            benchmark::DoNotOptimize(Navigation::WalkAlongRim(from, from + Vec3(std::sin(angle), 0, std::cos(angle))));
        }
    }
}

// The first row is the empty baseline, the next four vary one quantity alone, and the last puts
// all three together.
BENCHMARK(Frame)
    ->ArgNames({"active", "inactive", "agents"})
    ->Args({0, 0, 0})
    ->Args({2000, 0, 0})
    ->Args({0, 20000, 0})
    ->Args({0, 0, 100})
    ->Args({0, 0, 200})
    ->Args({2000, 20000, 200})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BuildNavigationMesh)->Unit(benchmark::kMillisecond);
BENCHMARK(SwitchObstacle)->Unit(benchmark::kMillisecond);
BENCHMARK(SteerAmongTheWoods)->Unit(benchmark::kMicrosecond);

} // namespace
