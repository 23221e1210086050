/*
 * Plays the capture of a knocked-out monster from several sides: by real pointer input on the ball
 * button, by calling the monster's capture steps directly, and by letting balls roll at given
 * odds. Pressing the button starts slow motion, and releasing it ends that and throws.
 * PressBallButton must come before ReleaseToward, because it stores the point from which the drag
 * is measured. Ball count and time scale are shared game state, so the tests read them to see
 * whether a throw took place.
 */
#include "battle/capture/capture_monster_field_view.h"
#include "battle/capture/capture_monster_manager.h"
#include "common/account/ability_manager.h"
#include "common/time/time_manager.h"
#include "engine/scene/templates.h"
#include "engine/ui/rect_transform.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "progression/allies/ally_manager.h"
#include "statics/records/remote_config.h"
#include "support/monster_field.h"

namespace Tavrel {
namespace {

class CaptureTest : public Testing::MonsterField {
protected:
    void PressBallButton() {
        OnBoardingManager::SetVisible_UI_MonsterBall(true);
        // The button has to be visible and laid out before its rectangle is read; the press then
        // needs frames of its own to be handled.
        engine.RunFrames(2);
        _button = Scene::Find("BallButton")->GetComponent<RectTransform>()->WorldRect().Center();
        Input::QueuePointerPress(_button);
        engine.RunFrames(2);
    }

    void ReleaseToward(Vec3 direction) {
        // World x and z become screen x and y, and the drag is always 60 long: a direction of (3,
        // 0, 4) moves the pointer by (36, 48).
        Input::QueuePointerMove(_button + Normalized(Vec2(direction.x, direction.z)) * 60.0F);
        engine.RunFrames(2);
        Input::QueuePointerRelease();
        engine.RunFrames(2);
    }

    static CaptureMonsterFieldView& NewBall() {
        return Instantiate(*Templates::Load<CaptureMonsterFieldView>(CaptureMonsterManager::C_FIELDVIEW_PATH));
    }

private:
    Vec2 _button;
};

TEST_F(CaptureTest, AnAimedBallCatchesAKnockedOutLamb) {
    Enemy& lamb = Visit("CH_Spawn_Lamb_1");
    KnockOut(lamb);
    engine.RunSeconds(0.5);
    PressBallButton();
    EXPECT_LT(TimeManager::TimeScale(), 1);
    ReleaseToward(lamb.Position() - Hero().Position());
    EXPECT_EQ(TimeManager::TimeScale(), 1);
    EXPECT_EQ(CaptureMonsterManager::CurrBallCount(), CaptureMonsterManager::MaxBallCount() - 1);

    ASSERT_TRUE(RunUntilState(lamb, E_UnitState::BeingCaptured, 2));
    // The ally is owned about two seconds into the capture; the ball stays a little longer and is
    // gone after three more.
    engine.RunSeconds(2.1);
    EXPECT_NE(AllyManager::GetAllyStatus_ByAllyId(lamb.Data()->CatchAllyId), nullptr);
    engine.RunSeconds(3);
    EXPECT_EQ(Scene::FindComponent<CaptureMonsterFieldView>(), nullptr);
}

TEST_F(CaptureTest, EachFailureCostsAnAttemptAndTheLastOneTheMonster) {
    Enemy& lamb = Visit("CH_Spawn_Lamb_1");
    KnockOut(lamb);
    // Goes through the attempts without any roll: the test puts the monster into the ball and lets
    // it out itself.
    for (int left = Halvora::Statics::RemoteConfig::GetInt("Enemy_CapturableNum"); left > 0; --left) {
        ASSERT_TRUE(lamb.IsCaptureAble());
        EXPECT_EQ(lamb.GetTransform().LocalScale(), VEC_ONE);
        EXPECT_NEAR(lamb.GetGameObject().Find("FX_Point_Capture(Clone)")->GetTransform().WorldScale().x, 1, 0.01F);
        CaptureMonsterFieldView& ball = NewBall();
        ball.GetTransform().SetPosition(lamb.Position());
        lamb.BeginCaptured(&ball);
        EXPECT_FALSE(lamb.IsCaptureAble());
        // The knock-out must not run out inside the ball, where the monster is shrunk to nothing
        // and cannot be captured a second time.
        engine.RunSeconds(8); // longer than a knock-out lasts
        EXPECT_EQ(lamb.GetTransform().LocalScale(), VEC_ZERO);
        lamb.CaptureReleased();
        // With three attempts the monster is still there after the first and second failure and
        // gone after the third.
        EXPECT_EQ(lamb.IsObjectActive(), left > 1);
        engine.RunSeconds(0.5);
    }
}

// Puts a bare view under the ball's own path, so a ball loaded from there has none of its parts
// set.
class CaptureWithABrokenBall : public CaptureTest {
    void Prepare() override {
        engine.AddAsset(std::string(CaptureMonsterManager::C_FIELDVIEW_PATH) + ".template.json",
                        R"({"components": {"CaptureMonsterFieldView": {}}})");
    }
};

TEST_F(CaptureWithABrokenBall, IsReportedAndCostsNoAttempt) {
    Enemy& lamb = Visit("CH_Spawn_Lamb_1");
    KnockOut(lamb);
    // Drops what was logged up to here, so the single error counted below comes from the throw.
    log.errors.clear();
    CaptureMonsterManager::BeginCaptured(&lamb, lamb.Position());
    engine.RunSeconds(3);
    EXPECT_EQ(log.errors.size(), 1U);
    EXPECT_TRUE(lamb.IsCaptureAble());
}

TEST_F(CaptureTest, RollsSucceedAsOftenAsThePowersSay) {
    struct Case {
        int threshold, power, fewest, most;
    };
    // Power equal to the threshold always succeeds, even at 0 and 0, and no power against 100
    // never does. The last case is left to chance, so it gets a band: 45 to 85 catches in 200
    // tries.
    for (const Case& odds : {Case{100, 100, 200, 200}, {0, 0, 200, 200}, {100, 0, 0, 0}, {100, 40, 45, 85}}) {
        int caught = 0;
        int escaped = 0;
        for (int tries = 0; tries < 200; ++tries)
            NewBall().StartCapture(
                odds.threshold, odds.power, odds.power, nullptr, [&] { ++caught; }, [&] { ++escaped; });
        // Long enough for every ball to decide. The callbacks count into locals of this round, and
        // the sum of 200 shows that none is still pending.
        engine.RunSeconds(6.2);
        EXPECT_EQ(caught + escaped, 200);
        EXPECT_GE(caught, odds.fewest);
        EXPECT_LE(caught, odds.most);
    }
}

TEST_F(CaptureTest, AFallenHeroSpendsNoBallAndLeavesNoSlowMotion) {
    PressBallButton();
    ASSERT_LT(TimeManager::TimeScale(), 1);
    // Dying in mid-aim has to end the slow motion and void the throw, so the release that follows
    // costs nothing.
    Hero().Die();
    ReleaseToward(VEC_FORWARD);
    EXPECT_EQ(TimeManager::TimeScale(), 1);

    PressBallButton();
    EXPECT_EQ(TimeManager::TimeScale(), 1);
    ReleaseToward(VEC_FORWARD);
    // A throw would have taken the hero out of this state and a ball out of the stock.
    EXPECT_EQ(Hero().CurrentState(), E_UnitState::Die);
    EXPECT_EQ(CaptureMonsterManager::CurrBallCount(), CaptureMonsterManager::MaxBallCount());
}

TEST_F(CaptureTest, WithoutBallsTheButtonIsOffUntilAnyLevelUpRefillsThem) {
    // One throw more than there are balls, which shows that the count stops at 0 and does not go
    // negative.
    for (int throws = 0; throws <= CaptureMonsterManager::MaxBallCount(); ++throws)
        CaptureMonsterManager::OnThrowMonsterBall();
    EXPECT_EQ(CaptureMonsterManager::CurrBallCount(), 0);
    PressBallButton();
    EXPECT_EQ(TimeManager::TimeScale(), 1);
    ReleaseToward(VEC_FORWARD);

    // Power has nothing to do with balls; raising it refills them all the same.
    AbilityManager::IncreaseAbilityLevel(E_AbilityType::Power);
    EXPECT_EQ(CaptureMonsterManager::CurrBallCount(), CaptureMonsterManager::MaxBallCount());
    PressBallButton();
    EXPECT_LT(TimeManager::TimeScale(), 1);
}

} // namespace
} // namespace Tavrel
