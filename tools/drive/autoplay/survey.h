#pragma once

#include "characters/enemies/enemy_spawn_group.h"
#include "characters/player/player.h"
#include "statics/enums/stackable_item_type.h"
#include "world/buildings/short_cut_object.h"
#include "world/places/harvestable_object.h"

#include <optional>

// What the autoplayer can find out by looking. Nothing here changes the game.
namespace Drive::Survey {

using namespace Tavrel;

using MonsterFilter = std::function<bool(const Halvora::Statics::EnemyData&)>;

// Throws DriveError unless the game scene has started with its hero.
void RequireStartedGame();

// Throws DriveError when the scene has no hero.
Player& Hero();
float DistanceTo(Vec3 place);
// How far it is on foot; nothing when the way is shut.
std::optional<float> WalkingDistance(Vec3 from, Vec3 to);
bool CanReach(Vec3 place);

// Whether the hero is among the monsters of that stage.
bool StandsInStage(int stage);
// In the account and in the cargo together.
int Owned(E_StackableItemType kind);

const std::vector<Ref<ShortCutObject>>& ShortCuts();
// Whether the hero's body is in the trigger of the zone that lies there, and so has been noticed already.
bool StandsOn(Vec3 zone);
// Nothing before the bonfire stands.
std::optional<Vec3> Home();
std::optional<Vec3> SmithyDoor();
// The tree or rock at which that amount is soonest gathered.
HarvestableObject* BestHarvestable(E_StackableItemType kind, int amount);
std::optional<Vec3> NearestPiece(float within);
std::optional<Vec3> NearestEgg();

// Of the groups that the hero can walk to, the nearest whose monster passes the filter.
EnemySpawnGroup* NearestGroup(const MonsterFilter& filter);
// The group of ordinary monsters that yields most for the time it takes, given what one monster yields.
EnemySpawnGroup* BestHuntingGround(const std::function<int(const Halvora::Statics::EnemyData&)>& yield);
EnemySpawnGroup* BestSourceOf(E_StackableItemType kind);

// The chance that one ball thrown at a dazed monster of that kind holds it, at the present ball power.
float CatchChance(const Halvora::Statics::EnemyData& monster);

} // namespace Drive::Survey
