/*
 * Answers the autoplayer's questions about the scene: where things lie, how far they are on foot,
 * and which source or group repays the time best. The choices go through Cheapest, which ranks
 * candidates by a cost in straight lines and confirms them with real paths. Fixtures are kept
 * between calls, while loose pieces and eggs are looked up each time. Distances are taken from the
 * hero, so there must be one; Hero throws otherwise.
 */
#include "drive/autoplay/survey.h"

#include "battle/cargo/cargo_manager.h"
#include "common/account/ability_effect.h"
#include "common/account/user_data_manager.h"
#include "common/saturating.h"
#include "drive/driver.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "progression/chests/field_chest.h"
#include "statics/records/enemy_data.h"
#include "world/buildings/smithy.h"
#include "world/game_starter.h"
#include "world/items/stackable_item_base.h"
#include "world/places/home_place.h"
#include "world/places/interaction_place.h"
#include "world/world_manager.h"

namespace Drive::Survey {
namespace {

using Halvora::Statics::EnemyData;

// The scene's fixtures neither come nor go, so they are looked for once.
template <class T>
const std::vector<Ref<T>>& Fixtures() {
    static std::vector<Ref<T>> fixtures;
    // A dead first entry shows that the scene has been replaced, and the list is then built anew.
    // An empty list is searched for again on each call. Since the list outlasts changes of state,
    // users test for themselves whether an entry is enabled.
    if (fixtures.empty() || !fixtures.front()) {
        const std::vector<T*> found = Scene::FindComponents<T>(true);
        fixtures.assign(found.begin(), found.end());
    }
    return fixtures;
}

float WalkingSeconds(float distance) {
    return distance / (Hero().MoveSpeed() * CharacterBase::C_MOVESPEED_MULT);
}

// A lit torch stops its group from refilling.
bool HasMonsters(const EnemySpawnGroup& group) {
    // A disabled group still counts while it has members left. The test for data comes first, and
    // filters that call this before reading EnemyData rely on it.
    return group.EnemyData() && (group.IsEnabled() || !group.Members().empty());
}

Vec3 PlaceOf(const Component& component) {
    return component.GetTransform().Position();
}

// Of the candidates that pass and that the hero can walk to, the one whose cost, which rises with the distance, is
// least. Paths are dear, so they are found only for those that the straight line leaves in the running.
template <class Candidates, class Filter, class Cost>
auto* Cheapest(const Candidates& candidates, Filter passes, Cost cost) {
    using Candidate = std::remove_reference_t<decltype(*candidates.front())>;
    std::vector<std::pair<float, Candidate*>> ranked;
    for (Candidate* candidate : candidates)
        if (passes(*candidate))
            ranked.emplace_back(cost(*candidate, DistanceTo(PlaceOf(*candidate))), candidate);
    // Only the cost is compared, and equal costs keep the order in which the scene gave them.
    std::ranges::stable_sort(ranked, {}, &std::pair<float, Candidate*>::first);

    Candidate* best = nullptr;
    float leastCost = std::numeric_limits<float>::max();
    for (const auto& [straightCost, candidate] : ranked) {
        // A path is never shorter than the straight line, so the straight cost is a lower bound
        // and everything further down the list is at least as dear. With straight costs of 10, 14
        // and 20 and path costs of 18 and 15 for the first two, the search stops at the third
        // without seeking its path.
        if (straightCost >= leastCost)
            break;
        const std::optional<float> distance = WalkingDistance(Hero().Position(), PlaceOf(*candidate));
        // A candidate without a complete path is dropped, so the result is null when none can be
        // walked to.
        if (distance && cost(*candidate, *distance) < leastCost) {
            leastCost = cost(*candidate, *distance);
            best = candidate;
        }
    }
    return best;
}

template <class Candidates, class Filter>
std::optional<Vec3> NearestPlace(const Candidates& candidates, Filter passes) {
    const Component* nearest = Cheapest(candidates, passes, [](const auto&, float distance) { return distance; });
    return nearest ? std::optional(PlaceOf(*nearest)) : std::nullopt;
}

template <class Owner>
std::optional<Vec3> ZoneOf() {
    // A zone that is inactive or switched off is passed over, so an owner may stand in the scene
    // and still yield nothing.
    for (const Owner* owner : Fixtures<Owner>())
        if (const auto* zone = owner->GetGameObject().template GetComponentInChildren<InteractionPlace>())
            if (zone->IsActiveAndEnabled() && zone->IsEnable())
                return PlaceOf(*zone);
    return std::nullopt;
}

} // namespace

void RequireStartedGame() {
    // Hero is called for its exception alone: a finished load without a hero fails here too.
    if (GameStarter::LoadFinished())
        Hero();
    else if (Scene::FindComponent<GameStarter>(true))
        throw DriveError("the game has not started: its starter lacks a part, as the log says");
    else
        throw DriveError("the game scene has no starter");
}

Player& Hero() {
    return Need(WorldManager::Player(), "the game has no hero");
}

float DistanceTo(Vec3 place) {
    // Height is left out, so an offset of (3, 10, 4) is a distance of 5.
    const Vec3 offset = place - Hero().Position();
    return glm::length(Vec2(offset.x, offset.z));
}

std::optional<float> WalkingDistance(Vec3 from, Vec3 to) {
    const NavPath path = Navigation::FindPath(from, {to.x, 0, to.z});
    // A path that gets only part of the way counts as none, so callers must not take a missing
    // value for a short distance.
    return path.isComplete ? std::optional(path.Length()) : std::nullopt;
}

bool CanReach(Vec3 place) {
    return WalkingDistance(Hero().Position(), place).has_value();
}

bool StandsInStage(int stage) {
    constexpr float CLEARING_RADIUS = 6;
    return std::ranges::any_of(Fixtures<EnemySpawnGroup>(), [&](const EnemySpawnGroup* group) {
        return group->EnemyData() && group->EnemyData()->ThemeId == stage &&
               DistanceTo(PlaceOf(*group)) < CLEARING_RADIUS;
    });
}

int Owned(E_StackableItemType kind) {
    // Read from the list, since asking the cargo for an amount adds an entry to it.
    const auto* cargo = CargoManager::CargoItemList();
    // The sum stops at the limit of its type instead of wrapping round, and a missing cargo list
    // adds 0.
    return SaturatingAdd(UserDataManager::GetStackableItemAmount(kind),
                         cargo ? cargo->ValueOr(static_cast<int>(kind)) : 0);
}

const std::vector<Ref<ShortCutObject>>& ShortCuts() {
    return Fixtures<ShortCutObject>();
}

bool StandsOn(Vec3 zone) {
    constexpr float SAME_PLACE = 0.01F;
    // The zone is known only by its position, so its trigger is found by matching places to within
    // 0.01. The hero's own radius is added because his body's edge is enough: with a trigger of 2
    // and a body of 0.5, he stands on it closer than 2.5.
    for (const InteractionPlace* place : Scene::FindComponents<InteractionPlace>())
        if (glm::distance(PlaceOf(*place), zone) < SAME_PLACE)
            if (const auto* trigger = place->GetGameObject().GetComponent<SphereCollider>())
                return DistanceTo(zone) < trigger->Radius() + Hero().ColRadius();
    return false;
}

std::optional<Vec3> Home() {
    return ZoneOf<HomePlace>();
}

std::optional<Vec3> SmithyDoor() {
    return ZoneOf<Smithy>();
}

HarvestableObject* BestHarvestable(E_StackableItemType kind, int amount) {
    constexpr float SECONDS_A_HIT = 1.5F;
    const auto isReady = [kind](const HarvestableObject& source) {
        return source.ItemType() == kind && source.IsEnable() && source.Hp() > 0;
    };
    // The cost is in seconds: the walk there and back, plus 1.5 for each hit. For 12 pieces at 3 a
    // hit and a walk of 4 seconds each way, it is 8 + 6 = 14.
    return Cheapest(Fixtures<HarvestableObject>(), isReady, [amount](const HarvestableObject& source, float distance) {
        return 2 * WalkingSeconds(distance) +
               SECONDS_A_HIT * static_cast<float>(amount) / static_cast<float>(source.YieldPerHit());
    });
}

std::optional<Vec3> NearestPiece(float within) {
    return NearestPlace(Scene::FindComponents<StackableItemBase>(), [within](const StackableItemBase& piece) {
        return piece.Interactable() && DistanceTo(PlaceOf(piece)) < within;
    });
}

std::optional<Vec3> NearestEgg() {
    return NearestPlace(Scene::FindComponents<FieldChest>(), [](const FieldChest& egg) { return egg.Interactable(); });
}

EnemySpawnGroup* NearestGroup(const MonsterFilter& filter) {
    return Cheapest(
        Fixtures<EnemySpawnGroup>(),
        [&](const EnemySpawnGroup& group) { return HasMonsters(group) && filter(*group.EnemyData()); },
        [](const EnemySpawnGroup&, float distance) { return distance; });
}

EnemySpawnGroup* BestHuntingGround(const std::function<int(const EnemyData&)>& yield) {
    constexpr float SECONDS_BETWEEN_KILLS = 4;
    constexpr float KILLS_A_VISIT = 8;
    const UnitStat& hero = Hero().OriginStat();
    // Demanding a yield above 0 also keeps the division in the cost below from dividing by zero.
    const auto isWorthHunting = [&](const EnemySpawnGroup& group) {
        return HasMonsters(group) && !group.EnemyData()->IsElite && yield(*group.EnemyData()) > 0;
    };
    return Cheapest(Fixtures<EnemySpawnGroup>(), isWorthHunting, [&](const EnemySpawnGroup& group, float distance) {
        const EnemyData& monster = *group.EnemyData();
        // Seconds to bring one monster down: 100 health against an attack of 10 at speed 2 takes
        // 5.
        const float fight = static_cast<float>(monster.MaxHp) / (static_cast<float>(hero.Attack) * hero.AtkSpd);

        // Seconds for each item gained, with the walk shared among eight kills. A fight of 5, the
        // pause of 4 and a walk of 16 make 5 + 4 + 2 = 11, or 5.5 an item when a monster yields 2.
        return (fight + SECONDS_BETWEEN_KILLS + WalkingSeconds(distance) / KILLS_A_VISIT) /
               static_cast<float>(yield(monster));
    });
}

EnemySpawnGroup* BestSourceOf(E_StackableItemType kind) {
    return BestHuntingGround([kind](const EnemyData& monster) {
        // A monster has two drops, and both count when they are of the same kind.
        return (monster.DropItemType_Enum == kind ? monster.DropItemAmount : 0) +
               (monster.DropItemType2_Enum == kind ? monster.DropItemAmount2 : 0);
    });
}

// The ball holds through every roll, each against the power gathered so far, until that power reaches the monster's.
float CatchChance(const EnemyData& monster) {
    const int power = AbilityEffect(E_AbilityType::MonsterBallPower);
    // Without this the loop below would never end, since a power of 0 adds nothing to what is
    // gathered.
    if (power <= 0)
        return 0;
    float chance = 1;
    // With a power of 30 against 100 the rolls are 0.3, 0.6 and 0.9, which makes about 0.16. A
    // power that reaches the monster's at once skips the loop and the chance stays 1.
    for (int gathered = power; gathered < monster.CaptureHuddlePower; gathered += power)
        chance *= static_cast<float>(gathered) / static_cast<float>(monster.CaptureHuddlePower);
    return chance;
}

} // namespace Drive::Survey
