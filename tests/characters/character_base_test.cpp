/*
 * Tests what a unit does as a body in the world: taking damage, burning, flying from a knock-back,
 * walking, dying and being released. The hero and lambs from the enemy pool serve as subjects, and
 * unlike in the arena the hero can be hurt. A pooled unit goes through Die, DeadDisappear and
 * ResetAndAlive in that order, and nothing from its last life may carry over. Time advances only
 * through the engine's run calls, so timing is checked by running up to a moment and looking.
 */
#include "battle/battle_manager.h"
#include "battle/effects/effect.h"
#include "characters/character_skin.h"
#include "characters/enemies/enemy.h"
#include "common/so_config_data.h"
#include "common/time/time_manager.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "support/booted_game.h"
#include "support/spawn.h"

#include <gmock/gmock.h>

namespace Tavrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Unit : public Testing::BootedGame {
protected:
    static Enemy& Lamb(Vec3 position) {
        Enemy& lamb = *BattleManager::CreateEnemy("CH_Lamb");
        lamb.ForceMove(position);
        return lamb;
    }

    static NavAgent& AgentOf(const CharacterBase& unit) { return *unit.GetComponent<NavAgent>(); }
};

TEST_F(Unit, CriticalHitsDoubleAndHealingStopsAtTheMaximum) {
    std::vector<int> dealt;
    Hero().OnDamagedEvent.Add(this, [&](int amount) { dealt.push_back(amount); });
    Hero().Damaged(0, nullptr, true, false);
    Hero().Damaged(7, nullptr, true, false);
    Hero().Invincible = true;
    Hero().Damaged(7, nullptr, true, false);
    // A critical hit of 0 is raised to 1, 7 doubles to 14, and the invincible hero reports 0. The
    // loss is therefore 1 + 14 = 15.
    EXPECT_THAT(dealt, ElementsAre(1, 14, 0));
    EXPECT_EQ(Hero().Hp(), Hero().MaxHp() - 15);

    Hero().Heal(1000);
    EXPECT_EQ(Hero().Hp(), Hero().MaxHp());
}

TEST_F(Unit, BurningTicksUntilDeath) {
    Enemy& lamb = Lamb({3, 0, 0});
    lamb.SetIsBurning(true);
    engine.RunSeconds(0.7);
    // Three points go in 0.7 seconds; with 1 left, 0.3 seconds more are enough for the tick that
    // kills.
    EXPECT_EQ(lamb.Hp(), lamb.MaxHp() - 3);

    lamb.SetHp(1);
    engine.RunSeconds(0.3);
    // Fails if either is true: death has to put the fire out as well.
    EXPECT_FALSE(lamb.IsAlive() || lamb.IsBurning());
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Unit, AKnockBackFliesForItsTimeAndStopsShortOfAnObstacle) {
    PlaceHero({-1, 0, 0});
    Hero().KnockBack(VEC_RIGHT, 2, 1, false);
    engine.RunSeconds(0.3);
    EXPECT_TRUE(Hero().IsBlockJoyStick());
    // Near the top of a flight of height 1. By 0.65 seconds the hero has landed 2 to the right, at
    // x = 1.
    EXPECT_GT(Hero().Position().y, 0.8F);
    engine.RunSeconds(0.35);
    EXPECT_FALSE(Hero().InAirborne());
    EXPECT_NEAR(Hero().Position().x, 1, 0.05);

    // The box is 1 wide around -1.5, so its near face is at -1. A push of 4 from x = 1 would end
    // at -3; the hero stops with its rim at the face.
    Testing::Spawn(R"({"layer": "Obstacle", "components": {"BoxCollider": {"_size": [1, 4, 4]}}})", {-1.5F, 0, 0});
    Hero().KnockBack(-VEC_RIGHT, 4, 0, false);
    engine.RunSeconds(1);
    EXPECT_NEAR(Hero().Position().x, -1 + Hero().ColRadius(), 0.4);
}

TEST_F(Unit, AKnockBackNeverLeavesTheGroundThatCanBeWalkedBack) {
    Hero().KnockBack(-VEC_FORWARD, 20, 0, false);
    ASSERT_TRUE(engine.RunUntil([] { return !Hero().InAirborne(); }));
    EXPECT_TRUE(AgentOf(Hero()).IsOnNavMesh());
    // Standing on the mesh is not enough, since a cut-off patch would pass that check; a complete
    // path back rules it out.
    EXPECT_TRUE(Navigation::FindPath(Hero().Position(), {1, 0, 0}).isComplete);
}

TEST_F(Unit, SlowMotionKeepsARetreatFastAndDoesNotOutliveADeath) {
    Enemy& lamb = Lamb({3, 0, 0});
    lamb.UpdateAgentSpeedFromOriginStat_RetreatSpeed();
    TimeManager::StartSlowMotion(99, 0.5F);
    // An agent normally runs at 0.1 of its stat, and half speed makes that 0.05.
    EXPECT_FLOAT_EQ(AgentOf(lamb).Speed(), lamb.OriginStat().RetreatSpeed * 0.05F);

    lamb.UpdateAgentSpeedFromOriginStat_MoveSpeed();
    // The slow motion ends while the lamb is off the field, so on its return the speed has to be
    // worked out afresh instead of keeping the halved one.
    lamb.Die();
    lamb.DeadDisappear();
    TimeManager::EndSlowMotion();
    lamb.ResetAndAlive();
    EXPECT_FLOAT_EQ(AgentOf(lamb).Speed(), lamb.MoveSpeed() * 0.1F);
    EXPECT_EQ(lamb.Animator()->Speed(), 1);
}

TEST_F(Unit, TheDeadWalkNoFarther) {
    Hero().Move_Agent({3, 0, 0});
    engine.RunFrames(5);
    // The hero dies in mid-walk, so its path has to be dropped or the agent would carry the body
    // on.
    Hero().Die();
    const Vec3 fell = Hero().Position();
    engine.RunSeconds(1);
    EXPECT_NEAR(glm::distance(Hero().Position(), fell), 0, 0.01);
}

TEST_F(Unit, AReleasedUnitIsNeitherFoundNorFoughtAndKeepsNoEffects) {
    Enemy& lamb = Lamb({1, 0, 0});
    engine.RunFrames(2);
    ASSERT_TRUE(Hero().InBattle());
    const Ref<Effect> mark = lamb.CreateEffect("FX_Point_Capture");
    ASSERT_TRUE(mark);

    // Release alone must take the lamb out of collider lookup and target queries, before its
    // object is destroyed. It also sends the effect away, so that it survives the lamb.
    lamb.Release();
    EXPECT_EQ(CharacterBase::Identify(lamb.GetCollider()), nullptr);
    EXPECT_EQ(BattleManager::GetUnit_NearestOpposite(&Hero(), 2), nullptr);
    Destroy(&lamb.GetGameObject());
    engine.RunFrames(2);
    EXPECT_FALSE(Hero().InBattle());
    EXPECT_TRUE(mark);
}

TEST_F(Unit, ASecondHitProlongsTheFlash) {
    CharacterSkin& skin = *Lamb({3, 0, 0}).Skin();
    const float duration = WorldManager::SO_Config().Enemy_Hit_FX_DurationTime;
    for (int hit = 0; hit < 3; ++hit) {
        skin.StartHitMaterialFx();
        // At 0.6 of the duration per hit, the second and third checks fall at 1.2 and 1.8. A flash
        // that ran from the first hit alone would be over by then.
        engine.RunSeconds(duration * 0.6);
        EXPECT_NE(skin.BodyRenderer()->emission, COLOR_BLACK);
    }
    engine.RunSeconds(duration);
    EXPECT_EQ(skin.BodyRenderer()->emission, COLOR_BLACK);
}

TEST_F(Unit, ARagdollFliesUntilItIsReset) {
    GameObject& object = Testing::Spawn(R"({"components": {"CharacterSkin": {"_ragdollRigidbodys": ["Hip"]}},
        "children": [{"name": "Hip", "components": {"Rigidbody": {}}}]})");
    auto& skin = *object.GetComponent<CharacterSkin>();
    const Transform& hip = object.Find("Hip")->GetTransform();
    skin.Ragdollify(VEC_RIGHT);
    engine.RunSeconds(0.5);
    skin.ResetRagdoll();
    const Vec3 stopped = hip.Position();
    // The push carries the hip to the right while gravity pulls it down.
    EXPECT_GT(stopped.x, 0);
    EXPECT_LT(stopped.y, 0);
    engine.RunSeconds(0.5);
    // Exact equality is meant: after the reset the body must not move at all.
    EXPECT_EQ(hip.Position(), stopped);
}

TEST_F(Unit, MisuseIsLoggedAndChangesNothing) {
    Hero().ChangeState(E_UnitState::Retreat);
    Hero().ResetAndAlive();
    EXPECT_TRUE(Hero().IsIdleState());
    // Both calls are refused, the second because the hero is not dead. The matcher wants exactly
    // these two messages in this order.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("(임시에러)"), HasSubstr("ResetAndAlive")));
}

} // namespace
} // namespace Tavrel
