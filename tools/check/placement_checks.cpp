/*
 * Holds the game scene against the tables in both directions: each placed object must have its
 * row, and each row must have its object exactly once. Spawn groups and chest spawners are matched
 * by object name, buildings and stage blockers by an id field. Other passes look at the spawn
 * groups' monsters and leash, and at settings of single objects that quests, the tutorial or the
 * camera depend on. Those passes only log; the returned count covers the objects matched to rows.
 */
#include "characters/enemies/enemy.h"
#include "check/content_checks.h"
#include "check/inspection.h"
#include "check/report.h"
#include "statics/tables.h"

#include <algorithm>
#include <set>

namespace Check {
namespace {

using namespace Tavrel;

// Objects of that type find their row by their own name.
template <class Row>
int CheckPlacedOnceByName(std::string_view type) {
    // A multiset keeps duplicates, so a name placed twice counts 2 and fails below, though each of
    // the two objects finds its row.
    std::multiset<std::string> names;
    for (const Component* placed : Placed(type)) {
        names.insert(placed->GetGameObject().Name());
        Report(*placed).RequireRow<Row>(placed->GetGameObject().Name());
    }
    // The loop above sees only what is placed. This one finds the rows with no object at all.
    for (const Row* row : Rows<Row>())
        ReportOn(*row).Require(names.count(row->key) == 1, "is placed {} times", names.count(row->key));
    return static_cast<int>(names.size());
}

// Objects of that type hold their row's id in a field. Rows before `firstId` have none.
template <class Row>
int CheckPlacedOnceById(std::string_view type, std::string_view field, int firstId) {
    std::multiset<int> ids;
    for (Component* placed : Placed(type)) {
        ids.insert(FieldOf<int>(*placed, field));
        Report(*placed).RequireRow<Row>(FieldOf<int>(*placed, field));
    }
    // With firstId 2, the row with id 1 passes whatever is placed, while row 3 fails with no
    // object or with two.
    for (const Row* row : Rows<Row>())
        ReportOn(*row).Require(row->id < firstId || ids.count(row->id) == 1, "has {} of {}", ids.count(row->id), type);
    return static_cast<int>(ids.size());
}

void CheckMonstersComeFromGroups() {
    // The distance at which a monster gives up and turns back. A group's boundary must be strictly
    // smaller, or a monster could appear where it already has to retreat.
    const float leash = RemoteConfig::GetFloat(RemoteConfig::Enemy_RetreatDistance);
    std::set<std::string> spawned;
    for (Component* group : Placed("EnemySpawnGroup")) {
        Report(*group).Require(FieldOf<float>(*group, "_boundaryDistance") < leash, "spawns beyond the leash");
        // A group with no monster set adds no name; if no other group holds that monster, its row
        // is reported below.
        if (const Enemy* origin = FieldOf<Ref<Enemy>>(*group, "_enemyOrigin"))
            spawned.insert(origin->GetGameObject().Name());
    }
    for (const EnemyData* enemy : Rows<EnemyData>())
        ReportOn(*enemy).Require(spawned.contains(enemy->key), "is in no spawn group");
    // The scene has never been awake, so no group has spawned anything yet and every enemy found
    // here was placed in it directly.
    for (const Component* stray : Placed("Enemy"))
        Report(*stray).Require(false, "is placed by hand, so it has no leash");
}

// A visit frames its place clear of the HUD by what the place's own object shows.
bool HasVisitFrame(const Component& place) {
    const auto frames = ComponentsIn(place.GetGameObject(), "VisitFrame");
    // ComponentsIn also returns frames on objects further down. Comparing the objects keeps only a
    // frame on the place itself, so a frame on a child does not count.
    return std::ranges::any_of(
        frames, [&](const Component* frame) { return &frame->GetGameObject() == &place.GetGameObject(); });
}

void CheckSettings() {
    for (Component* hero : Placed("Player"))
        Report(*hero).Require(!FieldOf<bool>(*hero, "_isStacking"), "stacking mode does not credit the account");
    for (Component* smithy : Placed("Smithy"))
        Report(*smithy).Require(!FieldOf<bool>(*smithy, "_forcePurchased"), "must be bought: the nests wait for that");
    for (Component* group : Placed("EnemySpawnGroup"))
        Report(*group).Require(HasVisitFrame(*group), "needs a VisitFrame: its quests visit it");
    // Only an arrow that moves the camera to its target needs a frame; the others pass without
    // one.
    for (Component* arrow : Placed("OnBoardingFieldArrow"))
        Report(*arrow).Require(!FieldOf<bool>(*arrow, "_focusCamWhenTargeted") || HasVisitFrame(*arrow),
                               "needs a VisitFrame: its step visits it");
    for (Component* gate : Placed("StageBlocker"))
        Report(*gate).Require(HasVisitFrame(*gate), "needs a VisitFrame: it is visited as it opens");
    for (Component* rig : Placed("Tracker")) {
        Report(*rig).Require(IsSet(*rig, "_target") && IsSet(*rig, "_childRoot"), "needs a target and a child root");
        Report(*rig).Require(FieldOf<float>(*rig, "_azimuth") == 0, "must look north: the scenery has no far side");
        Report(*rig).Require(FieldOf<Vec3>(*rig, "_finishOffset") == VEC_ZERO, "must have no finish offset");
        Report(*rig).Require(FieldOf<bool>(*rig, "_useChangeLerp"),
                             "must ease between targets, for the camera's visits");
    }
}

} // namespace

int CheckPlacement() {
    // Fails for none as well as for two or more.
    for (const char* type : {"GameStarter", "World", "Player", "Tracker", "MainUI", "HomePlace", "RadialMaskRegistry"})
        Report("The game scene").Require(Placed(type).size() == 1, "needs exactly one {}", type);
    CheckMonstersComeFromGroups();
    CheckSettings();
    // Stage 1 is open from the start and needs no blocker, so blockers are expected from stage 2
    // on. Buildings are expected from id 1.
    return CheckPlacedOnceByName<EnemySpawnGroupData>("EnemySpawnGroup") +
           CheckPlacedOnceByName<ChestSpawnerData>("ChestSpawner") +
           CheckPlacedOnceById<BuildingData>("BuildingBase", "_id", 1) +
           CheckPlacedOnceById<StageData>("StageBlocker", "_targetStage", 2);
}

} // namespace Check
