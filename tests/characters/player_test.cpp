/*
 * Plays the hero in a booted game: steering him round obstacles, letting him fight, die and be
 * reborn, and following what he carries into his cargo, his account or onto the ground. Movement
 * tests queue pointer input and read his position as frames pass, while the others call the hero
 * or the managers directly and then run the engine until the effect has had time to show. A
 * derived fixture swaps in a hero template that stacks cargo on his back, and a last plain test
 * checks how a load is divided into pieces.
 */
#include "battle/battle_manager.h"
#include "battle/cargo/cargo_manager.h"
#include "characters/character_basic_compos.h"
#include "characters/enemies/enemy.h"
#include "characters/player/cargo_pieces.h"
#include "common/account/ability_manager.h"
#include "common/account/user_data_manager.h"
#include "common/time/time_manager.h"
#include "engine/core/resources.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scene.h"
#include "guidance/tutorial/on_boarding_lock_area.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "progression/chests/chest_manager.h"
#include "progression/weapons/weapon_manager.h"
#include "statics/data_base.h"
#include "statics/records/chest_data.h"
#include "support/booted_game.h"
#include "support/spawn.h"
#include "support/turning_back.h"
#include "world/items/edible_item_base.h"
#include "world/items/stackable_item_base.h"
#include "world/items/stackable_item_helper.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Tavrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto WOOD = E_StackableItemType::Stackable_Wood;
constexpr auto SOUL_STONE = E_StackableItemType::Stackable_SoulStone;
constexpr int STICK = 1001;

class ThePlayer : public Testing::BootedGame {
protected:
    static Enemy& Lamb(Vec3 position) {
        Enemy& lamb = *BattleManager::CreateEnemy("CH_Lamb");
        lamb.ForceMove(position);
        return lamb;
    }

    static const Halvora::Statics::ChestData& AnyChest() {
        return *Halvora::Statics::DataBase::GetValues<Halvora::Statics::ChestData>().front();
    }

    static EdibleItemBase& CarryEgg() {
        EdibleItemBase& egg = *EdibleItemBase::CreateItem(E_EdibleItemType::FieldChest, AnyChest().PrefabName);
        // The id comes from the same row as the prefab above, so the egg that he holds and the
        // chest that it becomes belong together.
        Hero().PickUpChest(AnyChest().id, &egg);
        return egg;
    }

    // As a finger does it: held on the joypad toward the goal, and turned toward it again every tenth of a second.
    // Gives where the hero stood at each look.
    std::vector<Vec3> HoldToward(Vec3 goal, double seconds) {
        constexpr float STRETCH = 130;
        constexpr double LOOK_SECONDS = 0.1;
        const Engine::Vec2 middle = Engine::Vec2(Engine::Screen::Size()) * 0.5F;
        // Starts with the place before the first move, so the list is never empty, even when the
        // goal is already within reach.
        std::vector<Vec3> looks{Hero().Position()};
        Engine::Input::QueuePointerPress(middle);
        engine.RunFrames(1);
        // Ends within 0.3 of the goal or when the time is spent. Four seconds give about 40 looks
        // after the first.
        for (double spent = 0; spent < seconds && glm::distance(Hero().Position(), goal) > 0.3F;
             spent += LOOK_SECONDS) {
            const Vec3 toward = goal - Hero().Position();
            // World x and z become screen x and y, so a goal to the north is a drag upward.
            Engine::Input::QueuePointerMove(middle + Normalized(Engine::Vec2(toward.x, toward.z)) * STRETCH);
            engine.RunSeconds(LOOK_SECONDS);
            looks.push_back(Hero().Position());
        }
        Engine::Input::QueuePointerRelease();
        engine.RunFrames(1);
        return looks;
    }

    // How often the hero turned back the way that he came from one look to the next.
    static int Reversals(const std::vector<Vec3>& looks) {
        int reversals = 0;
        // A turn needs two steps and so three looks; a shorter list counts as no reversal.
        for (std::size_t look = 2; look < looks.size(); ++look) {
            const Vec3 before = looks[look - 1] - looks[look - 2];
            const Vec3 after = looks[look] - looks[look - 1];
            reversals += Testing::TurnsBack(before.x, before.z, after.x, after.z) ? 1 : 0;
        }
        return reversals;
    }

    // Adds up every stackable piece in the scene whatever its type, so it is right only in tests
    // that spill nothing but wood.
    static int WoodOnTheGround() {
        int amount = 0;
        for (const StackableItemBase* piece : Scene::FindComponents<StackableItemBase>())
            amount += piece->Amount();
        return amount;
    }
};

TEST_F(ThePlayer, WalksWhereTheStickPointsAndStopsSoonAfter) {
    Drag({1, 0}, 1);
    // The speed is in tenths of a unit per second: a value of 30 would take him 3 units in the one
    // second of dragging.
    EXPECT_NEAR(Hero().Position().x, Hero().MoveSpeed() * 0.1F, 0.2);
    EXPECT_NEAR(Hero().LookVector().x, 1, 0.05);
    engine.RunSeconds(0.5);
    EXPECT_FALSE(Hero().IsMoving());
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(ThePlayer, SlidesAlongAWall) {
    // The wall is 2 deep around z = 1.8, so its near face is at 0.8. He has to stay short of that
    // and still gain ground sideways.
    Testing::Spawn(R"({"components": {"NavObstacle": {"_size": [12, 2, 2]}}})", {0, 0, 1.8F});
    Drag({1, 1}, 1.2);
    EXPECT_LT(Hero().Position().z, 0.8F);
    EXPECT_GT(Hero().Position().x, 2.5F);
}

// Held at a slant toward a wall, he walks on along the stick's line until the wall is within a step, rather than turn
// along it while it is still a stride away.
TEST_F(ThePlayer, WalksStraightUpToAWallAhead) {
    // A goal nearer than this is no goal to walk to: there he turns.
    constexpr float A_STEP = 0.5F;
    constexpr float ON_THE_LINE = 0.03F;
    constexpr float STRETCH = 130;
    constexpr int FRAMES = 60;
    Testing::Spawn(R"({"components": {"NavObstacle": {"_size": [12, 2, 1]}}})", {0, 0, 2.5F});
    for (const float slant : {-0.35F, 0.35F}) {
        PlaceHero(VEC_ZERO);
        const Vec3 start = Hero().Position();
        // A direction of length one, turned by the slant from straight ahead; the distance from
        // the line below relies on that length.
        const Vec3 stick(std::sin(slant), 0, std::cos(slant));
        // The point where the straight way is blocked. When nothing blocks it, value() throws and
        // the test fails at once instead of measuring toward no wall.
        const Vec3 wall = Engine::Navigation::WalkStraight(start, start + stick * 5.0F).value();
        const Engine::Vec2 middle = Engine::Vec2(Engine::Screen::Size()) * 0.5F;
        Engine::Input::QueuePointerPress(middle);
        engine.RunFrames(1);
        Engine::Input::QueuePointerMove(middle + Engine::Vec2(stick.x, stick.z) * STRETCH);
        float nearest = glm::distance(start, wall);
        for (int frame = 0; frame < FRAMES; ++frame) {
            engine.RunFrames(1);
            const Vec3 at = Hero().Position() - start;
            // The cross product on the ground plane gives the distance from the stick's line: at
            // (1, 0, 2) with the stick straight ahead, it is |1 * 1 - 2 * 0| = 1.
            const float off = std::abs(at.x * stick.z - at.z * stick.x);
            // Only ever shrinks, so once he has been within a step of the wall he may slide off
            // the line without failing the check.
            nearest = std::min(nearest, glm::distance(Hero().Position(), wall));
            if (nearest > A_STEP)
                EXPECT_LT(off, ON_THE_LINE) << "at a slant of " << slant << ", " << nearest << " short of the wall";
        }
        Engine::Input::QueuePointerRelease();
        engine.RunFrames(1);
        // Without this, a hero who never moved would pass, since he would not leave the line
        // either.
        EXPECT_LT(nearest, A_STEP) << "at a slant of " << slant;
    }
}

// Pushed straight at its middle, a round obstacle gives no side to slide along.
TEST_F(ThePlayer, GoesRoundARoundObstacleInItsWay) {
    // The obstacle reaches from z = 0.8 to 3.2, so ending beyond 2.5 means that he is past its
    // middle.
    Testing::Spawn(R"({"components": {"NavObstacle": {"_radius": 1.2}}})", {0, 0, 2});
    Drag({0, 1}, 2.5);
    EXPECT_GT(Hero().Position().z, 2.5F);
}

// Held toward a place beyond a nook that shuts his way, he slides into one corner of it, turns back once to try the
// other, and stands there facing the stick: he never rocks between its faces. Here a bank that runs north-east meets a
// bush that runs north, and a fence closes the nook to the north.
TEST_F(ThePlayer, StandsInANookThatShutsHisWayRatherThanRockBetweenItsFaces) {
    // Looks are a tenth of a second apart, so he must have stood for the last half second.
    constexpr int LOOKS_STANDING = 5;
    Testing::Spawn(R"({"rotation": [0, -45, 0], "components": {"NavObstacle": {"_size": [4, 2, 2]}}})",
                   {-1.8F, 0, -0.2F});
    Testing::Spawn(R"({"components": {"NavObstacle": {"_size": [1.5, 2, 2.5]}}})", {-1.75F, 0, 1.45F});
    Testing::Spawn(R"({"components": {"NavObstacle": {"_size": [3, 2, 0.5]}}})", {-3.5F, 0, 3.2F});
    const Vec3 beyond(1.5F, 0, -1);
    PlaceHero({-3.5F, 0, 2.1F});
    const std::vector<Vec3> looks = HoldToward(beyond, 4);
    EXPECT_LE(Reversals(looks), 1);
    EXPECT_LT(glm::distance(looks.back(), looks[looks.size() - 1 - LOOKS_STANDING]), 0.1F);
    // Above 0.9 the angle between his gaze and the goal is less than about 26 degrees.
    EXPECT_GT(glm::dot(Hero().LookVector(), Normalized(beyond - looks.back())), 0.9F);
}

// A finger held toward a place beyond a building, turned toward it again as the hero walks, slides him along the face
// that he meets and on round its far corner, never back round the near one.
TEST_F(ThePlayer, HeldTowardAPlaceBeyondABuildingSlidesAlongTheFaceThatItMeets) {
    struct Walk {
        Vec3 from;
        Vec3 to;
    };
    // Across the camp, past the corners of the monster box, and round the smithy north of it, as the tutorial leaves
    // the camp by the time that the smithy stands.
    const Walk walks[] = {
        {{14.83F, 0, 13.5F}, {20, 0, 4.6F}}, {{14.6F, 0, 13.2F}, {19, 0, 6}},     {{15.2F, 0, 13.5F}, {21.5F, 0, 4}},
        {{20, 0, 4.6F}, {14.83F, 0, 13.5F}}, {{18.5F, 0, 13.5F}, {13.5F, 0, 5}},  {{13, 0, 13}, {19, 0, 8.5F}},
        {{19, 0, 8.5F}, {13, 0, 13}},        {{11.5F, 0, 19.5F}, {16.5F, 0, 14}}, {{16.5F, 0, 14}, {11.5F, 0, 19.5F}},
        {{13, 0, 13.5F}, {15, 0, 19.8F}},    {{15, 0, 19.8F}, {13, 0, 13.5F}},
    };
    // The course depends on what the tutorial has opened by then, so the locks are moved on first
    // and get two frames to take effect.
    for (OnBoardingLockArea* lock : Scene::FindComponents<OnBoardingLockArea>())
        lock->CheckAndSetOpenned_Immediately(E_TutoProgress::PickUpEgg);
    engine.RunFrames(2);
    for (const Walk& walk : walks) {
        // An open way gives no blocking point and falls back to the goal itself, a distance of 0,
        // which fails the next check. This keeps a walk from passing merely because its building
        // is no longer in the way.
        const Vec3 straight = Engine::Navigation::WalkStraight(walk.from, walk.to).value_or(walk.to);
        EXPECT_GT(glm::distance(straight, walk.to), 0.5F) << "nothing stands in the way from " << walk.from.x << ", "
                                                          << walk.from.z << " to " << walk.to.x << ", " << walk.to.z;
        PlaceHero(walk.from);
        // The looks are not needed, only where he ends. Twelve seconds is the limit, and he stops
        // sooner within 0.3 of the goal.
        HoldToward(walk.to, 12);
        EXPECT_LT(glm::distance(Hero().Position(), walk.to), 0.5F)
            << "from " << walk.from.x << ", " << walk.from.z << " toward " << walk.to.x << ", " << walk.to.z
            << " stopped at " << Hero().Position().x << ", " << Hero().Position().z;
    }
}

TEST_F(ThePlayer, FightsWhatComesIntoReachAndThenRests) {
    const Ref<Enemy> lamb = &Lamb({1.2F, 0, 0});
    ASSERT_TRUE(engine.RunUntil([&] { return lamb->Hp() < lamb->MaxHp(); }, 2));
    // One point is left so that the next blow ends the fight, and the lamb is moved to another
    // side, so he has to turn to it again.
    lamb->SetHp(1);
    lamb->ForceMove(Hero().Position() + Vec3(0, 0, -1.2F));
    ASSERT_TRUE(engine.RunUntil([&] { return !lamb->IsAlive(); }, 2));
    engine.RunSeconds(1);
    EXPECT_TRUE(Hero().IsIdleState() && !Hero().InBattle());
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(ThePlayer, RepeatsAReservedActionUntilItLeavesThePlace) {
    Transform& tree = GameObject::Create("Tree").GetTransform();
    Hero().EnterInteractionPlace(E_InteractionType::AxeChopping, &tree, true);
    engine.RunSeconds(1.5);
    EXPECT_EQ(Hero().CurrentState(), E_UnitState::AxeChopping);

    Hero().ExitInteractionPlace(E_InteractionType::AxeChopping, &tree);
    // Leaving the place does not cut off the stroke under way: he is still chopping right after
    // the call and at rest within a second.
    EXPECT_EQ(Hero().CurrentState(), E_UnitState::AxeChopping);
    engine.RunSeconds(1);
    EXPECT_TRUE(Hero().IsIdleState());
}

TEST_F(ThePlayer, SpillsItsCargoOnDeathPicksNothingUpAndIsReborn) {
    PlaceHero({3, 0, 0});
    CargoManager::AddStackableItem(WOOD, 7);
    Hero().Damaged(9999, nullptr, false, false);
    // Dropped where he lies dead. Had he picked it up, the cargo would not be 0; as it is, the 7
    // spilled pieces and this one make 8 on the ground.
    StackableItemHelper::SpitOutFromHarvestableObject(WOOD, 1, 1, Hero().Position(), false, 0);
    engine.RunSeconds(1.9);
    EXPECT_FALSE(Hero().IsAlive());
    EXPECT_EQ(CargoManager::CurCargo(), 0);
    EXPECT_EQ(WoodOnTheGround(), 8);

    // Brings the time since his death from 1.9 to 2.1 seconds, so the rebirth falls between the
    // two looks.
    engine.RunSeconds(0.2);
    EXPECT_TRUE(Hero().IsAlive() && Hero().Hp() == Hero().MaxHp());
    EXPECT_LT(glm::length(Hero().Position()), 0.2F);

    // Until this is set he is reborn at the origin; afterwards it is beside (18, 0, 4).
    OnBoardingManager::SetIsBoneFireUnlocked(true);
    Hero().Die();
    engine.RunSeconds(2.1);
    EXPECT_LT(glm::distance(Hero().Position(), Vec3(18, 0, 4)), 0.2F);
}

TEST_F(ThePlayer, RebornBesideAnOpponentItFightsAgain) {
    Enemy& lamb = Lamb({1, 0, 0});
    // Keeps the lamb alive and in reach through his death, so there is still an opponent when he
    // returns.
    lamb.Invincible = true;
    engine.RunFrames(2);
    Hero().Die();
    // Called directly rather than waited for, so death and rebirth fall between the same two
    // frames. Both sides have to notice each other anew, though neither has moved away.
    Hero().Rebirth();
    engine.RunFrames(2);
    EXPECT_TRUE(Hero().InBattle() && lamb.HasEnemiesInAtkRange());
}

TEST_F(ThePlayer, DeadItNeitherAimsNorThrowsButTheReleaseEndsTheSlowMotion) {
    Hero().BeginSkillAiming({});
    EXPECT_EQ(TimeManager::TimeScale(), 0.05F);
    Hero().Die();
    // The release has to restore the time scale even though he is dead, or the game would stay at
    // 0.05. The second attempt to aim must not slow it again.
    Hero().FinishSkillAiming({});
    Hero().BeginSkillAiming({});
    EXPECT_EQ(TimeManager::TimeScale(), 1);
    EXPECT_EQ(Hero().CurrentState(), E_UnitState::Die);
}

TEST_F(ThePlayer, PaysFromTheCargoBeforeTheAccount) {
    CargoManager::AddStackableItem(WOOD, 2);
    UserDataManager::SetStackableItem(WOOD, 1);
    std::vector<int> paidAndLeftInAccount;
    for (int request = 0; request < 4; ++request) {
        // Starts at a value that no payment gives, so a call that leaves it unset shows up in the
        // result.
        int paid = -1;
        Hero().RespondRequestItemFromPurchasePlace(WOOD, 1, paid);
        paidAndLeftInAccount.insert(paidAndLeftInAccount.end(), {paid, UserDataManager::GetStackableItemAmount(WOOD)});
    }
    // Pairs of what was paid and what the account still holds: two from the cargo with the account
    // at 1, one from the account, and then nothing paid because both are empty.
    EXPECT_THAT(paidAndLeftInAccount, ElementsAre(1, 1, 1, 1, 1, 0, 0, 0));
}

TEST_F(ThePlayer, TakesWhatFitsOfAPieceAndSpillsTheRest) {
    StackableItemHelper::SpitOutFromHarvestableObject(WOOD, CargoManager::MaxCargo() + 7, 1, Hero().Position(), false,
                                                      1);
    engine.RunSeconds(0.5);
    // Put right on the piece once it has landed. It holds 7 more than fits, so exactly 7 must stay
    // on the ground.
    PlaceHero(Scene::FindComponent<StackableItemBase>()->GetTransform().Position());
    engine.RunSeconds(1.5);
    EXPECT_EQ(CargoManager::CurCargo(), CargoManager::MaxCargo());
    EXPECT_EQ(WoodOnTheGround(), 7);
}

TEST_F(ThePlayer, UnloadsItsWholeCargoIntoAChestPieceByPiece) {
    const int owned = UserDataManager::GetStackableItemAmount(WOOD);
    CargoManager::AddStackableItem(WOOD, 13);
    Hero().ClearCargo_ToHomePlaceChest(Hero().Position() + VEC_FORWARD * 3.0F);
    // The cargo is emptied at once, while the account is credited as the pieces arrive, so the two
    // must not be compared until they have landed.
    EXPECT_EQ(CargoManager::CurCargo(), 0);
    engine.RunSeconds(2);
    EXPECT_EQ(UserDataManager::GetStackableItemAmount(WOOD), owned + 13);
    // Looked at again after the flight, since pieces thrown out close to him must not be picked up
    // on the way.
    EXPECT_EQ(CargoManager::CurCargo(), 0);
}

TEST_F(ThePlayer, ItsRangeRingFadesInForABattleAndOutAfterIt) {
    const AtkRangeViewer& ring = *Hero().BasicCompos()->AtkRangeViewer();
    EXPECT_FALSE(ring.Visible());
    Hero().SetInBattle(true);
    engine.RunSeconds(0.3);
    Hero().SetInBattle(false);
    // The battle ends 0.3 seconds into the ring's appearance. It still shows 0.2 seconds later and
    // is gone after 0.4.
    engine.RunSeconds(0.2);
    EXPECT_TRUE(ring.Visible());
    engine.RunSeconds(0.2);
    EXPECT_FALSE(ring.Visible()) << "it fades from where it had got to";
}

TEST_F(ThePlayer, MoreHealthIsAddedToWhatItHas) {
    Hero().Damaged(30, nullptr, false, false);
    AbilityManager::IncreaseAbilityLevel(E_AbilityType::Hp);
    // The gain goes to both values: at 70 of 100, a maximum raised by 10 gives 80 of 110, neither
    // a full heal nor a wider gap.
    EXPECT_EQ(Hero().Hp(), Hero().MaxHp() - 30);
}

TEST_F(ThePlayer, ReleasedItNoLongerFollowsItsAbilities) {
    const int maxHp = Hero().MaxHp();
    Hero().Release();
    AbilityManager::IncreaseAbilityLevel(E_AbilityType::Hp);
    // Runs past the time at which a dead hero would return, to show that a released one does not.
    engine.RunSeconds(Player::REBIRTH_TIME + 1);
    EXPECT_EQ(Hero().MaxHp(), maxHp);
    EXPECT_FALSE(Hero().IsAlive());
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(ThePlayer, CarryingPutsTheWeaponAwayOnlyForItsDuration) {
    WeaponManager::EquipMainWeapon(WeaponManager::AcquireWeapon(STICK));
    // An opponent that cannot die stays beside him, so only the carrying can end the battle, and
    // the battle can start again once he has put the egg down.
    Lamb({1, 0, 0}).Invincible = true;
    engine.RunFrames(2);
    CarryEgg();
    // Both have to be false: the weapon is off and the fight is over.
    EXPECT_FALSE(WeaponManager::IsEquippingMainWeapon() || Hero().InBattle());

    Hero().AcquireChest_HomePlace(VEC_ONE);
    EXPECT_FALSE(Hero().IsCarryingChest());
    EXPECT_EQ(WeaponManager::EquipingWeaponId_Main(), STICK);
    EXPECT_TRUE(Hero().InBattle());
}

TEST_F(ThePlayer, KeepsAnEggThatNoSlotAcceptsAndDropsItToAim) {
    const EdibleItemBase& egg = CarryEgg();
    // The call both fills a slot and reports whether it could, so the loop ends when every slot is
    // taken.
    while (ChestManager::AcquireChest(AnyChest().id)) {
    }
    Hero().AcquireChest_HomePlace(VEC_ONE);
    EXPECT_TRUE(Hero().IsCarryingChest());

    Hero().BeginSkillAiming({});
    // Letting go means two things here: he no longer counts as carrying, and the egg's object is
    // no longer among his children.
    EXPECT_FALSE(Hero().IsCarryingChest() || egg.GetGameObject().IsWithin(Hero().GetGameObject()));
}

// Runs the same booted game with stacking switched on, by offering the hero's template again under
// its own path with that one setting changed.
class AStackingPlayer : public ThePlayer {
protected:
    void Prepare() override {
        std::string hero = *Resources::ReadFile(*Resources::Locate("Characters/Hero", ".template.json"));
        const std::string_view off = R"("_isStacking": false)";
        // If the template no longer holds that exact text, find gives npos and replace throws, so
        // the setup fails rather than testing a hero who does not stack.
        engine.AddAsset("Characters/Hero.template.json",
                        hero.replace(hero.find(off), off.size(), R"("_isStacking": true)"));
    }
};

TEST_F(AStackingPlayer, CarriesPiecesOnItsBackAndBringsHomeOnlyWhatFitted) {
    StackableItemHelper::SpitOutFromHarvestableObject(WOOD, CargoManager::MaxCargo() + 7, 1, Hero().Position(), false,
                                                      1);
    engine.RunSeconds(0.5);
    const Ref<StackableItemBase> piece = Scene::FindComponent<StackableItemBase>();
    PlaceHero(piece->GetTransform().Position());
    engine.RunSeconds(1.5);
    // The piece itself now hangs on him, instead of being taken out of the scene and only counted.
    EXPECT_TRUE(piece->GetGameObject().IsWithin(Hero().GetGameObject()));

    PlaceHero({0, 0, -1});
    Hero().EnterHome(WorldManager::TF_Home());
    engine.RunSeconds(0.8);
    // The piece on his back had been 7 larger than his cargo, so crediting its original amount
    // would show here as 7 too many.
    EXPECT_EQ(UserDataManager::GetStackableItemAmount(WOOD), CargoManager::MaxCargo());
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST(CargoPieces, AddUpToTheLoad) {
    using ArcadeWorld::ForCharacter::SplitIntoPieces;
    EXPECT_THAT(SplitIntoPieces(WOOD, 0, 30), IsEmpty());
    EXPECT_THAT(SplitIntoPieces(WOOD, 4, 30), ElementsAre(1, 1, 1, 1));
    // An even share goes to each piece and the remainder to the last: 23 in ten pieces is nine
    // times 2 and then 5, and 19 in five is four times 3 and then 7.
    EXPECT_THAT(SplitIntoPieces(WOOD, 23, 30), ElementsAre(2, 2, 2, 2, 2, 2, 2, 2, 2, 5));
    EXPECT_THAT(SplitIntoPieces(SOUL_STONE, 19, 30), ElementsAre(3, 3, 3, 3, 7));
    // The third argument limits the number of pieces, so a large load makes bigger ones: 300 in 30
    // pieces of 10. In the vector, 30 is the length and 10 the value.
    EXPECT_EQ(SplitIntoPieces(SOUL_STONE, 300, 30), std::vector(30, 10));
}

} // namespace
} // namespace Tavrel
