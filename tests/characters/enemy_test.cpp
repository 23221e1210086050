#include "battle/battle_manager.h"
#include "battle/effects/effect.h"
#include "battle/skills/battle_skill_base.h"
#include "characters/hud/enemy_hud_canvas.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "guidance/global_event_manager.h"
#include "statics/statics_helper.h"
#include "support/monster_field.h"
#include "ui_kit/widgets/hud_cover.h"

namespace Tavrel {
namespace {

using EnemyTest = Testing::MonsterField;

// A place for a unit's HUD to follow.
struct Spot : Object, IHUDOwner {
    // Needs a world position before the first ShowAt, which passes the old value on to ShownAt;
    // the tests start it at the hero's place.
    Vec3 at;
    Vec3 GetWorldPos_ForHUDShow() const override { return at; }
    void ShowAt(Vec2 screenPoint) { at = Testing::ShownAt(screenPoint, at); }
};

float Shown(const EnemyHUDCanvas& hud) {
    return hud.GetComponent<CanvasGroup>()->Alpha();
}

// The drops have a canvas group of their own, so they can be hidden while the rest of the HUD
// stays in view.
float DropsShown(const EnemyHUDCanvas& hud) {
    return hud.GetGameObject().Find("Drops")->GetComponent<CanvasGroup>()->Alpha();
}

Rect BarOf(const EnemyHUDCanvas& hud) {
    return RectTransform::Of(*hud.GetGameObject().Find("HpBar")).WorldRect();
}

TEST_F(EnemyTest, APeacefulMonsterStrollsPastTheHeroUntilItIsHit) {
    Enemy& lamb = Visit("CH_Spawn_Lamb_1");
    const Vec3 before = lamb.Position();
    // Expecting false makes this run for the whole 20 seconds, long enough for the monster to move
    // while it stays out of battle.
    EXPECT_FALSE(engine.RunUntil([&] { return lamb.InBattle(); }, 20));
    EXPECT_NE(lamb.Position(), before);
    // The method gives a squared distance, hence the root. One unit is allowed beyond the wander
    // radius.
    EXPECT_LT(std::sqrt(lamb.SqrDistanceFromParentSpawnGroupPoint()), lamb.WanderRadius + 1);

    // The last check waits for the hero to lose health, which he cannot do while invincible.
    Hero().Invincible = false;
    Hit(lamb, 1);
    EXPECT_TRUE(engine.RunUntil([] { return Hero().Hp() < Hero().MaxHp(); }));
}

TEST_F(EnemyTest, AFleeingMonsterRunsAndNeverAttacks) {
    Enemy& rabbit = Visit("CH_Spawn_Rabbit");
    // The hero stands one unit from the rabbit on its outer side, so running from him leads it
    // back toward its group's point and not away from it. After two seconds without an attack the
    // gap must have grown from 1 to more than 2.5.
    PlaceHero(rabbit.Position() + Normalized(rabbit.Position() - rabbit.ParentSpawnGroupPos));
    Hit(rabbit, 1);
    EXPECT_FALSE(RunUntilState(rabbit, E_UnitState::Attack, 2));
    EXPECT_GT(glm::distance(rabbit.Position(), Hero().Position()), 2.5F);
}

TEST_F(EnemyTest, EveryFighterLandsABlow) {
    PlaceHero({18, 0, 2});
    engine.RunSeconds(2);
    for (const auto* row : Halvora::Statics::StaticsHelper::GetAllEnemyData()) {
        if (row->BattleAttitude_Enum == E_BattleAttitude::Flee)
            continue;
        SCOPED_TRACE(row->key);
        Enemy& enemy = *BattleManager::CreateEnemy(row->key);
        // The leash is measured from this point. With the hero himself as its centre, the monster
        // is not sent home before it has struck.
        enemy.ParentSpawnGroupPos = Hero().Position();
        enemy.ForceMove(Hero().Position() + Vec3(2.5F, 0, 0));
        int blows = 0;
        // The address of the counter serves as the key of the subscription. The handler refers to
        // a local of this loop pass, so it has to be removed before the pass ends.
        Hero().OnDamagedEvent.Add(&blows, [&](int) { ++blows; });
        Hit(enemy, 1);
        EXPECT_TRUE(engine.RunUntil([&] { return blows > 0; }, 4));
        Hero().OnDamagedEvent.RemoveAll(&blows);

        // Clears the monster away before the next row's turn, so that a blow counted there comes
        // from the new one.
        enemy.Release();
        enemy.DeadDisappear();
        engine.RunSeconds(1.5);
    }
}

TEST_F(EnemyTest, BeyondTheLeashMonstersRunHomeAndOnlyOrdinaryOnesHeal) {
    for (const char* group : {"CH_Spawn_Lamb_1", "CH1_Spawn_Slime_Elite"}) {
        SCOPED_TRACE(group);
        Enemy& enemy = Visit(group, {0, 0, -4});
        Hit(enemy, 10);
        // Moving the group's point by twice the leash puts the monster out of bounds without a
        // long chase. Once it retreats the point is put back, which gives it a home that it can
        // reach.
        enemy.ParentSpawnGroupPos.x += 2 * Enemy::RETREAT_DISTANCE();
        // Two units from its birthplace it has some way to run, so the retreat lasts long enough
        // to be seen.
        enemy.ForceMove(enemy.BirthPos() + VEC_FORWARD * 2.0F);
        ASSERT_TRUE(RunUntilState(enemy, E_UnitState::Retreat));
        enemy.ParentSpawnGroupPos.x -= 2 * Enemy::RETREAT_DISTANCE();
        EXPECT_FALSE(enemy.InBattle());

        EXPECT_TRUE(engine.RunUntil([&] { return !enemy.InRetreat(); }));
        engine.RunSeconds(0.3);
        // After the hit of 10, an elite comes home still 10 short of its maximum, while an
        // ordinary monster is full again.
        EXPECT_EQ(enemy.Hp(), enemy.IsElite() ? enemy.MaxHp() - 10 : enemy.MaxHp());
    }
}

TEST_F(EnemyTest, ARefusedSkillEndsTheAttack) {
    Enemy& lamb = Visit("CH_Spawn_Lamb_1");
    // The state is forced on a monster that nobody has hit, so there is no fight behind the
    // attack. It must drop out of the state by itself rather than wait for a blow that never
    // comes.
    lamb.ChangeState(E_UnitState::Attack);
    engine.RunFrames(2);
    EXPECT_NE(lamb.CurrentState(), E_UnitState::Attack);
}

TEST_F(EnemyTest, AKnockOutIsCountedAndItsCountdownRestsWhileTheMonsterSleeps) {
    Enemy& lamb = Visit("CH_Spawn_Lamb_1");
    KnockOut(lamb);
    EXPECT_EQ(GlobalEventManager::GetEventCount(E_GlobalEventType::Kill), 1);
    EXPECT_EQ(GlobalEventManager::GetEventCount(E_GlobalEventType::Kill_Elite), 0);

    // Going to another group leaves the knocked-out lamb asleep. After 15 seconds it can still be
    // captured, so its countdown has stood still; it runs out only once the hero is back.
    Visit("CH_Spawn_Deer");
    engine.RunSeconds(15);
    EXPECT_TRUE(lamb.IsUnitDisables());
    EXPECT_TRUE(lamb.IsCaptureAble());
    Visit("CH_Spawn_Lamb_1");
    EXPECT_TRUE(engine.RunUntil([&] { return !lamb.IsObjectActive(); }));
}

TEST_F(EnemyTest, AMonsterThatSleptInMidBlowFightsOn) {
    Enemy& lamb = Visit("CH_Spawn_Lamb_1");
    Hit(lamb, 1);
    ASSERT_TRUE(RunUntilState(lamb, E_UnitState::Attack));
    // The test does not clear this flag again: waking the monster is left to the game. It must
    // then return to readiness with the hero still known to be in reach, instead of hanging in the
    // broken-off attack.
    lamb.SetIsUnitDisables(true); // as when the camera is sent to show a quest's goal
    engine.RunFrames(3);
    EXPECT_TRUE(RunUntilState(lamb, E_UnitState::AttackReady, 3));
    EXPECT_TRUE(lamb.HasEnemiesInAtkRange());
}

TEST_F(EnemyTest, ARevivedMonsterKeepsNothingOfItsLastLife) {
    Enemy& first = Visit("CH_Spawn_Lamb_1");
    Enemy& second = *Group("CH_Spawn_Lamb_1").Members().back();
    // Leaves one point of health, so that the damage bar has far to fall and a remnant of it would
    // show in the next life.
    Hit(first, first.MaxHp() - 1);
    ASSERT_TRUE(engine.RunUntil([&] { return first.CurActiveSkill() != nullptr; }));
    engine.RunSeconds(0.5);
    KnockOut(first);
    first.DeadDisappear();
    KnockOut(second); // takes over the first one's stun mark

    // Getting the same object back is what makes the checks below mean something: a newly made
    // monster would have no old skill, target or mark to lose.
    ASSERT_EQ(BattleManager::CreateEnemy("CH_Lamb"), &first);
    EXPECT_EQ(first.CurActiveSkill(), nullptr);
    EXPECT_EQ(first.BattleTarget(), nullptr);
    const auto marks = Scene::FindComponents<Effect>();
    // The mark now belongs to the second monster, so reviving the first must not take it away.
    EXPECT_TRUE(std::ranges::any_of(marks, [&](const Effect* effect) {
        return effect->GetObjectPoolKey() == "FX_Point_Capture" && effect->HostUnit() == &second;
    }));

    first.ForceMove(Hero().Position());
    Hit(first, 1);
    engine.RunFrames(3);
    // One point of damage in the new life leaves the trailing bar nearly full. A low value would
    // come from the previous life.
    EXPECT_GT(first.HUD()->GetGameObject().Find("Damage")->GetComponent<Image>()->FillAmount(), 0.9F);
}

TEST_F(EnemyTest, TheBarAndTheDropsHideAWhileAfterTheLastHit) {
    Enemy& lamb = Visit("CH_Spawn_Lamb_1");
    EXPECT_FALSE(lamb.HUD()->IsShow());
    // The second hit lands two seconds after the first, and the bar still shows two seconds later,
    // so each hit starts the wait afresh. At 2.6 seconds after the last hit it is gone.
    for (int hit = 0; hit < 2; ++hit) {
        Hit(lamb, 1);
        engine.RunSeconds(2);
        EXPECT_TRUE(lamb.HUD()->IsShow());
    }
    engine.RunSeconds(0.6);
    EXPECT_FALSE(lamb.HUD()->IsShow());
}

TEST_F(EnemyTest, UnderTheHudsWidgetsAMonstersHudHidesAndABossBarMakesWay) {
    Enemy& lamb = Visit("CH_Spawn_Lamb_1");
    Enemy& slime = Visit("CH1_Spawn_Slime_Elite", Vec3(0, 0, -4));
    // A copy, so that the loop below walks a fixed list while frames go by.
    const std::vector<Rect> covers(HudCover::Rects().begin(), HudCover::Rects().end());
    ASSERT_FALSE(covers.empty()); // at the start of the game, the level and health bars and the first quest

    Spot spot;
    spot.at = Hero().Position();
    for (Enemy* enemy : {&lamb, &slime}) {
        // A HUD stays hidden until its monster is hit, so both are hit before their places are
        // compared.
        Hit(*enemy, 1);
        enemy->HUD()->SetOwner(&spot);
    }
    const auto showAt = [&](Vec2 screenPoint) {
        spot.ShowAt(screenPoint);
        engine.RunFrames(2);
    };
    const Vec2 open = Vec2(Screen::Size()) * Vec2(0.5F, 0.6F);
    showAt(open);
    EXPECT_EQ(Shown(*lamb.HUD()), 1);
    EXPECT_EQ(Shown(*slime.HUD()), 1);
    // Under a widget the ordinary HUD fades out where it is, while the boss bar stays visible and
    // moves until it overlaps no cover.
    for (const Rect& cover : covers) {
        SCOPED_TRACE(testing::Message() << "cover at " << cover.min.x << ", " << cover.min.y);
        showAt(cover.Center());
        EXPECT_EQ(Shown(*lamb.HUD()), 0);
        EXPECT_EQ(Shown(*slime.HUD()), 1);
        EXPECT_EQ(HudCover::Overlapping(BarOf(*slime.HUD())), nullptr);
    }

    // A boss that shows only its level keeps its place, and hides under a widget like any other.
    slime.HUD()->HideHpBar();
    showAt(covers.front().Center());
    EXPECT_EQ(Shown(*slime.HUD()), 0);
    showAt(open);
    EXPECT_EQ(Shown(*slime.HUD()), 1);
    // The spot lives only as long as this test body, so the HUDs get their own monsters back
    // before it goes.
    for (Enemy* enemy : {&lamb, &slime})
        enemy->HUD()->SetOwner(enemy);
}

TEST_F(EnemyTest, InACrowdOnlyTheMonsterInFrontShowsItsDrops) {
    Enemy& lamb = Visit("CH_Spawn_Lamb_1");
    const auto& members = Group("CH_Spawn_Lamb_1").Members();
    ASSERT_GE(members.size(), 2U);
    Enemy& behind = *members[0];
    Enemy& front = *members[1];
    // The names below rest on Visit having returned the group's first member.
    ASSERT_EQ(&behind, &lamb);
    Spot behindSpot, frontSpot;
    behindSpot.at = frontSpot.at = Hero().Position();
    behind.HUD()->SetOwner(&behindSpot);
    front.HUD()->SetOwner(&frontSpot);
    Hit(behind, 1);
    Hit(front, 1);

    const Vec2 middle = Vec2(Screen::Size()) * 0.5F;
    const float apart = BarOf(*front.HUD()).size.y;
    // Raised by one bar height, the HUD behind crowds the one in front and loses its drops; raised
    // by eight it is clear and keeps them. The 4 in the check merely tells the two cases apart.
    for (const float raised : {apart, 8 * apart}) {
        SCOPED_TRACE(testing::Message() << "raised by " << raised);
        frontSpot.ShowAt(middle);
        behindSpot.ShowAt(middle + Vec2(0, raised));
        engine.RunFrames(3);
        EXPECT_EQ(DropsShown(*front.HUD()), 1);
        EXPECT_EQ(DropsShown(*behind.HUD()), raised < 4 * apart ? 0 : 1);
    }
    behind.HUD()->SetOwner(&behind);
    front.HUD()->SetOwner(&front);
}

TEST_F(EnemyTest, APlacedMonsterKeepsItsWholeNameAndItsPlace) {
    const auto place = [](const char* name) -> Enemy& {
        Enemy& enemy = Instantiate(*Templates::Load<Enemy>("ArcadeWorld/Enemy/CH_Lamb"), Vec3(18, 0, 2), QUAT_IDENTITY);
        // Named before it is registered, as the monster's row is found by this name.
        enemy.GetGameObject().SetName(name);
        return *BattleManager::RegistEnemyAtField(&enemy);
    };
    Enemy& lamb = place("CH_Lamb");
    engine.RunSeconds(1);
    const Vec3 before = lamb.Position();
    engine.RunSeconds(12);
    // No spawn group made this monster, so it neither wanders nor is put to sleep in 13 seconds.
    EXPECT_EQ(lamb.Position(), before);
    EXPECT_FALSE(lamb.IsUnitDisables());

    // Seven characters ending in a bracket, like the suffix of a copy.
    Enemy& unknown = place("CH_Lamb (1234)");
    EXPECT_EQ(unknown.Data(), nullptr);
    KnockOut(unknown);
    engine.RunSeconds(1);
}

} // namespace
} // namespace Tavrel
