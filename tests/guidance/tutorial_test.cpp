/*
 * Plays the tutorial's guidance in a running game and checks what the player would find: where the
 * guide stands, where the field arrow points, which locks, soldiers and views are there. A test
 * sets the step through the static OnBoardingManager, puts the hero somewhere, and lets frames or
 * seconds pass before it looks, since much of the world follows only as the engine runs. The
 * fixtures that override Prepare change the stored progress or an asset that their game is to use.
 */
#include "battle/cargo/cargo_manager.h"
#include "common/camera/camera_helper.h"
#include "engine/core/resources.h"
#include "engine/ui/rect_transform.h"
#include "guidance/tutorial/walk_hint.h"
#include "guided_game.h"
#include "support/spawn.h"

namespace Tavrel {
namespace {

using enum E_TutoProgress;
using Tutorial = Testing::GuidedGame;

TEST_F(Tutorial, TheGuideShowsTheFirstQuestAndThenHandsOutTheStonesAtTheCamp) {
    const Transform& guide = Placed("Guide")->GetTransform();
    PlaceHero(guide.Position() - VEC_FORWARD);
    Tap("QuestPopupView/BTN_Confirm");
    EXPECT_EQ(Step(), GetWood);

    // The jump skips the steps between. The reference to the guide's transform stays good while he
    // moves, so the same variable then gives his new position.
    OnBoardingManager::SetOnBoardingStep(BuildCampfire);
    engine.RunFrames(2);
    EXPECT_EQ(guide.Position(), Placed("GuideSpot")->GetTransform().Position());
    // The guide has moved, so the hero must be put beside him anew before the quest view can show.
    PlaceHero(guide.Position() - VEC_FORWARD);
    EXPECT_TRUE(Shows("MainQuestView"));
    EXPECT_TRUE(QuestManager::IsQuestInActive(QuestManager::GetNpcQuestList(E_NpcType::Kein_Main)->front()));
}

TEST_F(Tutorial, AFieldArrowLeadsTheHeroAndThenHoversOverItsPlace) {
    GameObject& arrow = *Placed("Arrow_KillSheep");
    const Transform& leader = arrow.Find("Leader")->GetTransform();
    EXPECT_FALSE(arrow.IsActiveSelf());

    OnBoardingManager::SetOnBoardingStep(KillSheep);
    const Vec3 place = arrow.GetTransform().Position();
    PlaceHero(place - VEC_FORWARD * 10.0F);
    engine.RunSeconds(1);
    // The hero stands 10 short of the place along z, and the leader floats 1 ahead of him, so
    // about 9 short of it. A forward z above 0.99 means that it points within some 8 degrees of
    // straight at the place.
    EXPECT_NEAR(leader.Position().z, Hero().Position().z + 1, 0.1);
    EXPECT_GT(leader.Forward().z, 0.99);

    PlaceHero(place - VEC_FORWARD * 2.0F);
    engine.RunSeconds(1);
    // From 2 away the leader no longer keeps to the hero: it rests 1.5 above the marker and points
    // straight down.
    EXPECT_LT(glm::distance(leader.Position(), arrow.Find("Marker")->GetTransform().Position() + VEC_UP * 1.5F), 0.01);
    EXPECT_LT(leader.Forward().y, -0.99);

    // In the ring it would hang over the hero's head and his level, and it has nothing left to show.
    const GameObject& model = *arrow.Find("Leader/ArrowModel");
    EXPECT_TRUE(model.IsActiveSelf());
    PlaceHero(place);
    engine.RunSeconds(0.2);
    EXPECT_FALSE(model.IsActiveSelf()) << "over the hero who stands in the ring";
    PlaceHero(place - VEC_FORWARD * 2.0F);
    engine.RunSeconds(0.2);
    EXPECT_TRUE(model.IsActiveSelf());

    OnBoardingManager::SetOnBoardingStep(SheepKilled);
    EXPECT_FALSE(arrow.IsActiveSelf());
}

// While the camera visits a place away from the hero, the arrow that leads him may come to lie under a widget of the
// HUD: it hides there rather than peek out from under the widget, and shows again once clear of it.
TEST_F(Tutorial, AFieldArrowUnderAWidgetOfTheHudHides) {
    GameObject& arrow = *Placed("Arrow_KillSheep");
    OnBoardingManager::SetOnBoardingStep(KillSheep);
    const Vec3 place = arrow.GetTransform().Position();
    const Vec3 clear = place - VEC_FORWARD * 5.0F;
    PlaceHero(clear);
    CameraHelper::FocusCamera(&arrow.GetTransform(), 60);
    engine.RunSeconds(2);
    const GameObject& model = *arrow.Find("Leader/ArrowModel");
    // Worked out anew at each call, because both the arrow and the camera may have moved since the
    // last.
    const auto shownAt = [&] { return Vec2(Camera::Main()->WorldToScreenPoint(model.GetTransform().Position())); };
    // The arrow must be seen here first, or its absence under the bar would prove nothing.
    ASSERT_TRUE(model.IsActiveSelf());

    const Rect bar = RectTransform::Of(Widget("Widgets/AccountExpBarUI")).WorldRect();
    // One move seldom lands exactly, as the arrow follows the hero by its own rules, so the aim is
    // corrected up to three times. Each pass moves the hero by the ground offset that the arrow
    // still lacks: from (3, 1, 5) to (4, 1, 8) moves him by (1, 0, 3). Height is left out to keep
    // him on his level.
    for (int aim = 0; aim < 3 && !bar.Contains(shownAt()); ++aim) {
        const Vec3 from = model.GetTransform().Position();
        const Vec3 to = Testing::ShownAt(bar.Center(), from);
        PlaceHero(Hero().Position() + Vec3(to.x - from.x, 0, to.z - from.z));
        engine.RunSeconds(0.5);
    }
    ASSERT_TRUE(bar.Contains(shownAt())) << "the arrow could not be brought under the bar";
    EXPECT_FALSE(model.IsActiveSelf());

    PlaceHero(clear);
    engine.RunSeconds(0.5);
    EXPECT_TRUE(model.IsActiveSelf());
}

// At the start the hero gets to his feet, and a drag does not move him until he stands: until then the hint to drag
// waits.
TEST(TutorialStart, TheHintToDragShowsOnlyOnceADragMovesTheHero) {
    // Declared before the engine, so it is destroyed after it and outlasts the whole run.
    const Testing::LogCapture log;
    Testing::TestEngine engine;
    engine.Runtime().LoadFirstScene();
    // False both before the hero is there and after he stands, so the test first waits for it to
    // become true and only then for it to end.
    const auto rising = [] {
        const Player* hero = WorldManager::Player();
        return Halvora::Core::Loader::IsDone() && hero && hero->CurrentState() == E_UnitState::StandUp;
    };
    ASSERT_TRUE(engine.RunUntil(rising, 30));
    const GameObject& plate = *Scene::FindComponent<WalkHint>(true)->GetGameObject().Find("Plate");
    // The limit of 600 frames keeps a hero who never stands from hanging the test; the assertion
    // after the loop then fails.
    for (int frame = 0; rising() && frame < 600; ++frame) {
        ASSERT_FALSE(plate.IsActiveInHierarchy()) << "shown while the hero cannot walk, at frame " << frame;
        engine.RunFrames(1);
    }
    ASSERT_FALSE(rising());
    // The hint gets one frame to notice that the hero's state has changed.
    engine.RunFrames(1);
    EXPECT_TRUE(plate.IsActiveInHierarchy());
}

// An arrow that sends the hero to chop or mine has it stand where something is within reach. A stroke empties what is
// in reach, so the hero may stand beside stumps or rubble for a moment, but not for long, until the bag is full.
struct WorkRing {
    const char* arrow;
    E_TutoProgress step;
    E_UnitState work;
};

class WorkingRing : public Tutorial, public testing::WithParamInterface<WorkRing> {};

TEST_P(WorkingRing, KeepsTheHeroAtWorkUntilTheBagIsFull) {
    constexpr double MOST_SECONDS_IDLE = 4;
    constexpr double MOST_SECONDS = 90;
    constexpr double STEP = 0.1;
    OnBoardingManager::SetOnBoardingStep(GetParam().step);
    PlaceHero(Placed(GetParam().arrow)->GetTransform().Position());
    double idle = 0;
    double longestIdle = 0;
    for (double spent = 0; CargoManager::CheckCargoEnough(1) && spent < MOST_SECONDS; spent += STEP) {
        engine.RunSeconds(STEP);
        // One sample at work sets the count back to zero, so only an unbroken idle stretch grows:
        // 12 idle samples in a row make 1.2 seconds.
        idle = Hero().CurrentState() == GetParam().work ? 0 : idle + STEP;
        longestIdle = std::max(longestIdle, idle);
    }
    // Tells a full bag from a loop that merely ran out of time.
    EXPECT_FALSE(CargoManager::CheckCargoEnough(1));
    EXPECT_LE(longestIdle, MOST_SECONDS_IDLE);
}

// The arrow's name also names the test case, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Tutorial, WorkingRing,
                         testing::Values(WorkRing{"Arrow_GameStarted", GameStarted, E_UnitState::AxeChopping},
                                         WorkRing{"Arrow_PickStone", PickStone, E_UnitState::PickPicking}),
                         [](const auto& info) { return std::string(info.param.arrow); });

TEST_F(Tutorial, DuringPlayALockOpensOnlyAtExactlyItsStep) {
    const Vec3 fence = Placed("Lock_Quarry")->GetTransform().Position();
    PlaceHero(fence + VEC_FORWARD * 2.0F);
    // Not the step of this lock, so a drag toward the fence must leave the hero on his side of it.
    OnBoardingManager::SetOnBoardingStep(StonePicked);
    Drag({0, -1}, 2);
    EXPECT_GT(Hero().Position().z, fence.z);

    OnBoardingManager::SetOnBoardingStep(PickStone);
    Drag({0, -1}, 2);
    EXPECT_LT(Hero().Position().z, fence.z - 1);
    engine.RunSeconds(3.5);
    EXPECT_FALSE(Placed("Lock_Quarry"));
}

TEST_F(Tutorial, ASoldierStaysAwayUntilItsStepAndThenForGood) {
    constexpr auto SOLDIER = R"({"components": {"NPC_Soldier": {"_targetProgress": "KillSheep"}}})";
    const GameObject& soldier = Testing::Spawn(SOLDIER);
    engine.RunFrames(3);
    OnBoardingManager::SetOnBoardingStep(GetWood);
    EXPECT_FALSE(soldier.IsActiveSelf());

    OnBoardingManager::SetOnBoardingStep(KillSheep);
    // No frame runs between the two steps. The first soldier lives through the change to his step,
    // while the latecomer spawns after it and must still appear.
    OnBoardingManager::SetOnBoardingStep(SheepKilled);
    const GameObject& latecomer = Testing::Spawn(SOLDIER);
    engine.RunFrames(3);
    EXPECT_TRUE(soldier.IsActiveSelf());
    EXPECT_TRUE(latecomer.IsActiveSelf());
}

TEST_F(Tutorial, ALockWithoutAnAnimatorStillGoesAway) {
    // A Ref turns false once its object is destroyed; a plain reference would dangle by the last
    // check.
    const Ref<GameObject> lock = &Testing::Spawn(
        R"({"components": {"OnBoardingLockArea": {"_targetProgress": "KillSheep", "_destroyAfterOpen": true}}})");
    engine.RunFrames(3);
    OnBoardingManager::SetOnBoardingStep(KillSheep);
    engine.RunSeconds(5.1);
    EXPECT_FALSE(lock);
}

class ResumedTutorial : public Testing::GuidedGame {
protected:
    void Prepare() override {
        StoreStep(KillSheep_2);
        const auto tutorial = Stored<SaveData_OnBoarding>();
        // Goes with the check that the field weapon is out of sight.
        tutorial->IsDaggerEat = true;
        tutorial->Save();
    }
};

// No step is set here: all that is checked must follow from the stored one. The quarry's lock,
// which opens at PickStone, still stands.
TEST_F(ResumedTutorial, ShowsTheWorldOfItsStep) {
    EXPECT_FALSE(Placed("Lock_Pasture"));
    EXPECT_TRUE(Placed("Lock_Quarry"));
    EXPECT_TRUE(Placed("Arrow_KillSheep_2")->IsActiveSelf());
    EXPECT_FALSE(Placed("FirstWeapon/FieldWeapon")->IsActiveInHierarchy());

    PlaceHero(Placed("GuideSpot")->GetTransform().Position() - VEC_FORWARD);
    EXPECT_TRUE(Shows("MainQuestView"));
}

class GuideWithoutItsGiver : public Testing::GuidedGame {
protected:
    void Prepare() override {
        std::string guide = *Resources::ReadFile(*Resources::Locate("World/Guidance/Guide", ".template.json"));
        const std::string_view giver = R"(, "_mainQuestNPCModule": "Giver")";
        // The comma goes with the entry, so the JSON stays valid. If the template no longer holds
        // this exact text, find gives npos and erase throws, rather than letting the test run with
        // the giver in place.
        engine.AddAsset("World/Guidance/Guide.template.json", guide.erase(guide.find(giver), giver.size()));
    }
};

TEST_F(GuideWithoutItsGiver, SaysSoInOneLineAndStillGoesToTheBonfire) {
    OnBoardingManager::SetOnBoardingStep(BuildCampfire);
    engine.RunFrames(2);
    EXPECT_EQ(Placed("Guide")->GetTransform().Position(), Placed("GuideSpot")->GetTransform().Position());
    // ElementsAre with one matcher demands exactly one error, so a complaint repeated each frame,
    // or any other error, fails the test.
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::AllOf(testing::HasSubstr("[NPC_Cain] "),
                                                                testing::HasSubstr("has no _mainQuestNPCModule"))));
}

} // namespace
} // namespace Tavrel
