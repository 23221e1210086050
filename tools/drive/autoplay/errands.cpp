/*
 * Carries out the autoplayer's field work one short leg at a time. Survey chooses the target,
 * WalkTo and Follow steer the hero to it, and much of the work is then done by standing there and
 * waiting. Errands lean on each other: Build gathers what a building still costs, Gather hunts
 * when nothing can be harvested, and a full cargo or a lack of balls sends the hero home. The
 * class keeps no progress between calls, so a caller repeats an errand until the scene shows that
 * it is done.
 */
#include "drive/autoplay/errands.h"

#include "battle/capture/capture_monster_manager.h"
#include "battle/cargo/cargo_manager.h"
#include "characters/enemies/enemy.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"
#include "progression/chests/chest_manager.h"
#include "progression/weapons/weapon_manager.h"
#include "statics/records/enemy_data.h"
#include "statics/records/weapon_data.h"
#include "world/buildings/building_base.h"
#include "world/places/purchase_place.h"

namespace Drive {
namespace {

using namespace Survey;

constexpr double REPLAN_SECONDS = 0.5;
constexpr float CORNER_RADIUS = 0.3F;
constexpr float ZONE_RADIUS = 2.5F;
constexpr float PICK_UP_RADIUS = 7;
constexpr float THROWING_DISTANCE = 3;
constexpr float SHORTCUT_WORTH = 25;
// A plan that takes the hero no further than this leaves him held at a rim, where a player leans the stick aside for a
// moment, to one side and then the other.
constexpr float STALL_DISTANCE = 0.1F;
constexpr double LEANING_SECONDS = 0.4;
constexpr float LEANING_TURN = 0.8F;

Enemy* NearestMonster(const std::function<bool(const Enemy&)>& passes) {
    Enemy* nearest = nullptr;
    for (Enemy* monster : Scene::FindComponents<Enemy>())
        if (passes(*monster) && (!nearest || DistanceTo(monster->Position()) < DistanceTo(nearest->Position())))
            nearest = monster;
    return nearest;
}

float StrikingDistance(const Enemy& monster) {
    // With a ranged weapon the hero stays one unit inside its range, so a range of 6 gives 5.
    // Otherwise he goes to within one unit of the monster's collider.
    const auto* weapon = WeaponManager::GetEquipingMainWeaponData();
    return weapon && weapon->IsRanged ? weapon->AtkRange - 1 : monster.ColRadius() + 1;
}

// Bends a heading round any spring pad that lies in the way and is not the goal.
Vec3 RoundPads(Vec3 heading, Vec3 goal) {
    constexpr float BERTH = 0.95F;
    for (const ShortCutObject* shortCut : ShortCuts()) {
        const Vec3 pad = shortCut->GetTransform().Position();
        const Vec3 toPad = Normalized(pad - Hero().Position());
        // Only a pad that is close, ahead and not the goal itself is in the way.
        if (DistanceTo(pad) > BERTH || glm::dot(heading, toPad) <= 0 || glm::distance(pad, goal) < CORNER_RADIUS)
            continue;
        // The cross product lies at right angles to the way to the pad, and its sign is chosen to
        // match the side the heading already leans to. With the pad due north, past points east,
        // so a heading slightly west of north is turned due west.
        const Vec3 past = glm::cross(VEC_UP, toPad);
        return glm::dot(past, heading) >= 0 ? past : -past;
    }
    return heading;
}

} // namespace

bool Errands::WalkTo(Vec3 place, float within, double limitSeconds) {
    // False here means only that the walk is unfinished: the hero may now stand somewhere else,
    // and the caller has to choose again.
    if (DistanceTo(place) > SHORTCUT_WORTH && TakeShortCut(place))
        return false;
    const double deadline = Time::Now() + limitSeconds;
    for (int stalls = 0; DistanceTo(place) > within;) {
        if (!Hero().IsAlive() || Time::Now() > deadline || _menus.Dismiss())
            return false;
        const Vec3 planned = Hero().Position();
        const NavPath path = Navigation::FindPath(planned, {place.x, 0, place.z});
        // Follow also succeeds at the end of a path that stops short, so true from WalkTo does not
        // prove that the place is closer than the given distance. Callers that depend on it
        // measure again, as Harvest does.
        if (Follow(path.corners, within, Time::Now() + REPLAN_SECONDS))
            break;
        // The count is raised before its parity is taken, so the first stall leans to side 1, the
        // second to side 0, and so on.
        if (glm::distance(Hero().Position(), planned) < STALL_DISTANCE)
            LeanAside(place, ++stalls % 2);
    }
    return true;
}

void Errands::LeanAside(Vec3 place, int side) {
    const float turn = side == 0 ? LEANING_TURN : -LEANING_TURN;
    const Vec3 way = Normalized(place - Hero().Position());
    // Turns the way to the place by 0.8 radians, about 46 degrees, on the ground plane. For a way
    // of (0, 0, 1), side 1 gives about (0.72, 0, 0.70) and side 0 the mirror image.
    const Vec3 aside(way.x * std::cos(turn) - way.z * std::sin(turn), 0,
                     way.z * std::cos(turn) + way.x * std::sin(turn));
    for (const double until = Time::Now() + LEANING_SECONDS; Time::Now() < until;)
        _controls.Steer(aside);
}

// True at the path's end, which for a place inside an obstacle is the obstacle's rim.
bool Errands::Follow(const std::vector<Vec3>& corners, float within, double deadline) {
    for (const Vec3& corner : corners) {
        // A corner is left behind within 0.3 of it, but coming close enough to the last corner
        // ends the whole path, whichever corner is being steered for.
        while (DistanceTo(corner) > CORNER_RADIUS && DistanceTo(corners.back()) > within) {
            _controls.Steer(RoundPads(Normalized(corner - Hero().Position()), corners.back()));
            if (Time::Now() >= deadline)
                return false;
        }
    }
    _controls.Frame();
    return true;
}

bool Errands::TakeShortCut(Vec3 place) {
    const std::optional<float> direct = WalkingDistance(Hero().Position(), place);
    for (const ShortCutObject* shortCut : ShortCuts()) {
        const Vec3 pad = shortCut->GetTransform().Position();
        const std::optional<float> there = WalkingDistance(Hero().Position(), pad);
        const std::optional<float> onward = WalkingDistance(shortCut->Destination(), place);
        // All three stretches must be walkable, and the pad must save at least 25 units. With 80
        // on foot, 10 to the pad and 40 from its landing come to 75 with the margin, so it is
        // taken; with 20 to the pad they come to 85 and it is not. The first pad that passes is
        // used, not the best.
        if (!direct || !there || !onward || *there + *onward + SHORTCUT_WORTH > *direct || pad == place)
            continue;
        // The jump gets two seconds to begin and twenty to end.
        if (Enter(pad) && _controls.WaitUntil([] { return Hero().UsingShorCut(); }, 2))
            _controls.WaitUntil([] { return !Hero().UsingShorCut(); }, 20);
        // True even if the pad was missed, because the hero has moved and the old plan no longer
        // holds.
        return true;
    }
    return false;
}

bool Errands::Enter(Vec3 zone) {
    // Steps 3.5 units from the zone's centre, so that the walk below enters it anew.
    if (StandsOn(zone))
        WalkTo(zone - VEC_FORWARD * (ZONE_RADIUS + 1));
    return WalkTo(zone);
}

bool Errands::GoHome() {
    const std::optional<Vec3> home = Home();
    if (home && Enter(*home))
        _controls.Wait(0.5);
    return home.has_value();
}

bool Errands::PickUpPieces() {
    const std::optional<Vec3> piece = CargoManager::CheckCargoMaxed() ? std::nullopt : NearestPiece(PICK_UP_RADIUS);
    if (piece && WalkTo(*piece, 0.4F, 4))
        _controls.Frame();
    // True whenever a piece was in range, even if the walk to it was cut short, so the caller
    // spends this turn on it.
    return piece.has_value();
}

bool Errands::Gather(E_StackableItemType kind, int amountWanted) {
    if (CargoManager::CheckCargoMaxed())
        return GoHome();
    // Only what still fits is weighed. Someone who wants 50 with room for 8 should not walk far
    // for a source with a high yield.
    const Ref<HarvestableObject> source = BestHarvestable(kind, std::min(amountWanted, CargoManager::FreeRoom()));
    if (!source)
        return Hunt(BestSourceOf(kind));
    // The hero will not take up a tool with a monster at hand.
    if (Enemy* pest = Hero().InBattle() && DistanceTo(source->GetTransform().Position()) < PICK_UP_RADIUS
                          ? NearestMonster(&Enemy::IsAlive)
                          : nullptr)
        Fight(*pest);
    else if (!PickUpPieces())
        Harvest(*source);
    return true;
}

void Errands::Harvest(HarvestableObject& source) {
    const Vec3 place = source.GetTransform().Position();
    WalkTo(place, 0.5F, 5);
    // The walk may have ended early or at an obstacle's rim, so the distance decides. Within the
    // zone the hero gets four seconds to work, cut short by a battle or an emptied source.
    if (DistanceTo(place) > ZONE_RADIUS ||
        _controls.WaitUntil([&] { return Hero().InBattle() || source.Hp() == 0; }, 4))
        return;
    // A zone that was entered in battle offers its work only once it is entered afresh.
    if (!Hero().InInteraction())
        WalkTo(place + Normalized(Hero().Position() - place) * (ZONE_RADIUS + 1), 0.6F, 3);
}

bool Errands::Hunt(EnemySpawnGroup* group) {
    if (!group)
        return false;
    const Vec3 ground = group->GetTransform().Position();
    if (!Hero().InBattle() && PickUpPieces())
        return true;
    // Within 14 units of the group, a hero in battle also turns on monsters of other groups that
    // are fighting.
    const bool defending = Hero().InBattle() && DistanceTo(ground) < PICK_UP_RADIUS * 2;
    Enemy* prey = NearestMonster([&](const Enemy& monster) {
        return monster.IsAlive() && (monster.HostEnemySpawnGroup == group || (defending && monster.InBattle()));
    });
    // Prey further off than 14 units is not chased; the hero goes to the group's ground and waits
    // for a second.
    if (prey && DistanceTo(prey->Position()) < PICK_UP_RADIUS * 2)
        Fight(*prey);
    else if (WalkTo(ground, ZONE_RADIUS, 3))
        _controls.Wait(1);
    return true;
}

void Errands::Fight(Enemy& monster) {
    // Out of battle the hero closes to one unit, in battle only to striking distance. The limit of
    // zero still allows one round of WalkTo, as long as the clock stands still between frames, so
    // the chase is replanned after about half a second. In reach, nothing is pressed: Wait lets go
    // of the joypad and the hero stands.
    if (DistanceTo(monster.Position()) > StrikingDistance(monster) || !Hero().InBattle())
        WalkTo(monster.Position(), Hero().InBattle() ? StrikingDistance(monster) : 1, 0);
    else
        _controls.Wait(REPLAN_SECONDS);
    _controls.Frame();
}

bool Errands::Catch(int monsterId) {
    EnemySpawnGroup* group = NearestGroup([&](const auto& monster) { return monster.id == monsterId; });
    if (!group)
        return false;
    if (CaptureMonsterManager::CurrBallCount() <= 0)
        return GoHome();
    // Any monster of that kind that can be captured will do, whichever group it came from.
    Enemy* fallen = NearestMonster([&](const Enemy& monster) {
        return monster.Data() && monster.Data()->id == monsterId && monster.IsCaptureAble();
    });
    if (!fallen)
        return Hunt(group);
    Throw(*fallen);
    return true;
}

void Errands::Throw(Enemy& monster) {
    // The monster may vanish while the hero walks or waits, so it is tested again after each
    // pause.
    const Ref<Enemy> target = &monster;
    if (!WalkTo(monster.Position(), THROWING_DISTANCE, 3))
        return;
    _controls.Wait(0.3);
    if (!target || !target->IsCaptureAble() ||
        !_controls.Flick("GO_TriggerArea_Activate", target->Position() - Hero().Position()))
        return;
    // A ball that shows on the monster within 1.5 seconds means that the throw took hold. The
    // second wait then lasts until the ball or the monster is gone or the hero dies.
    if (_controls.WaitUntil([&] { return target && target->TF_CapturedMonsterBall() != nullptr; }, 1.5))
        _controls.WaitUntil([&] { return !target || !target->TF_CapturedMonsterBall() || !Hero().IsAlive(); }, 20);
}

bool Errands::Build(int buildingId) {
    for (const BuildingBase* building : Scene::FindComponents<BuildingBase>()) {
        const Ref<PurchasePlace> place = building->GetPurchasePlace();
        if (building->ID() != buildingId || !place || !place->IsInteractable())
            continue;
        const int owned = Owned(place->NeedCostType());
        // With 20 owned of 50 still due, the hero gathers 30 more. If the cargo is full and there
        // is no home to empty it at, Gather could do nothing, so he brings the 20 to the building
        // first.
        if (owned < place->RemainingCost() && (owned == 0 || Home() || !CargoManager::CheckCargoMaxed()))
            return Gather(place->NeedCostType(), place->RemainingCost() - owned);
        if (Enter(place->GetTransform().Position()))
            _controls.WaitUntil([&] { return place->IsPurchased(); }, 5);
        return true;
    }
    return false;
}

bool Errands::VisitSmithy() {
    const std::optional<Vec3> door = SmithyDoor();
    // Covers the long way first, to within five units of the door, so that the step back and the
    // entering below are short.
    if (!door || (DistanceTo(*door) > ZONE_RADIUS * 2 && !WalkTo(*door, ZONE_RADIUS * 2)))
        return false;
    const auto isOpen = [] { return Driver::FindButton("BTN_Weapons").has_value(); };
    WalkTo(*door - VEC_FORWARD * ZONE_RADIUS);
    // Not WalkTo, which would close the screen again.
    Follow({*door}, 0.5F, Time::Now() + 1.5);
    return _controls.WaitUntil(isOpen, 1);
}

bool Errands::FetchEgg() {
    if (Hero().IsCarryingChest()) {
        VisitSmithy();
        return true;
    }
    if (ChestManager::IsFullSlot())
        return HatchEgg();
    const std::optional<Vec3> egg = NearestEgg();
    if (egg && Enter(*egg))
        _controls.Wait(0.3);
    return egg.has_value();
}

bool Errands::HatchEgg() {
    const auto isDue = [](const auto& egg) { return egg && egg->RevealFinishTimeTick <= WallClock::NowTicks(); };
    if (std::ranges::none_of(ChestManager::OwnChestList(), isDue))
        return false;
    // No egg is tapped here. The screen stays open, and the next Menus::Dismiss taps the hatch
    // buttons on its way out.
    if (VisitSmithy())
        _controls.Wait(1.5);
    return true;
}

} // namespace Drive
