/*
 * Fires real bullets and skills and judges them by the hit points their targets lose. Most tests
 * copy a bullet row, change the fields in question and shoot it from the hero; others let a unit
 * shoot by key. The engine then runs long enough for the flight, and DamageTo gives the result.
 * The hero starts out invincible, so a test in which it is the target has to switch that off
 * first.
 */
#include "battle/arena.h"

#include "battle/skills/single_shot_skills.h"
#include "battle/skills/sk_bluemon_breath.h"
#include "characters/enemies/enemy.h"
#include "statics/records/bullet_data.h"
#include "statics/statics_helper.h"

namespace {

using namespace Tavrel;
using namespace Tavrel::BattleSkill;
using Halvora::Statics::BulletData;

class Bullets : public Testing::Arena {
protected:
    // Tests change the row, so they get a copy and the shared table keeps its values. The key must
    // exist, since the result is dereferenced unchecked.
    static std::shared_ptr<BulletData> CopyOfRow(std::string_view key) {
        return std::make_shared<BulletData>(*Halvora::Statics::StaticsHelper::GetBulletData(key));
    }

    static Bullet& FireNorth(const std::shared_ptr<BulletData>& row, int attack = 10) {
        return *BattleManager::CreateBullet_WithOverrideData(row->key, row, {.Attack = attack}, &Hero(), false,
                                                             FromHero(0, 0) + VEC_UP, VEC_FORWARD);
    }
};

TEST_F(Bullets, OnlyAPiercingShotHitsMoreThanOneAndEachJustOnce) {
    auto& front = SpawnDummy(FromHero(0, 2));
    auto& back = SpawnDummy(FromHero(0, 4));
    const auto row = CopyOfRow("SilverArrow");
    // An attack of 7 times 1.5 is 10.5, which costs 10 hit points.
    row->DamageMult = 1.5F;

    const Bullet& bullet = FireNorth(row, 7);
    engine.RunSeconds(1);
    EXPECT_EQ(DamageTo(front), 10);
    EXPECT_EQ(DamageTo(back), 0);
    EXPECT_FALSE(bullet.IsObjectActive());
    // The shot holds its own data object, so the changes to the row below reach later shots alone.
    EXPECT_NE(&bullet.Data(), row.get());

    // The push carries each target out of the shot and into its way again.
    row->Penetration = true;
    // At speed 3 for 3 seconds the shot covers 9 units and passes both dummies, slowly enough to
    // catch up with one it has just pushed 1.5 ahead.
    row->Speed = 3;
    row->LifeTime = 3;
    row->KnockBack = 1.5F;
    FireNorth(row, 7);
    engine.RunSeconds(3.1);
    // The 20 is 10 from the first shot and 10 from this one; a second hit on the renewed contact
    // would make it 30.
    EXPECT_EQ(DamageTo(front), 20);
    EXPECT_EQ(DamageTo(back), 10);
}

TEST_F(Bullets, AHomingShotTurnsToItsTargetAndAHealingOneMendsIt) {
    auto& dummy = SpawnDummy(FromHero(3, 0));
    dummy.Damaged(50, nullptr, false, false);
    const auto row = CopyOfRow("SilverArrow");
    row->AimingTargetType_Enum = E_AimingTargetType::Oppo_Nearest;
    row->IsHoming = true;
    row->IsHealBullet = true;
    row->DamageMult = 1.5F;

    // The shot leaves northward while the dummy stands to the east, so it can arrive only by
    // turning. It mends 10 of the 50 lost, which leaves 40.
    FireNorth(row, 7);
    engine.RunSeconds(1);
    EXPECT_EQ(DamageTo(dummy), 40);
}

TEST_F(Bullets, AShotOutlivesItsHost) {
    Hero().Invincible = false;
    auto& archer = SpawnDummy(FromHero(0, 4));
    archer.CreateBullet("SpiritArrow_Deer", VEC_ZERO, -VEC_FORWARD);
    // The archer is gone before the arrow lands, yet the hero loses 10, the archer's attack. The
    // damage therefore must not be read from the host on impact.
    archer.Release();
    Destroy(&archer.GetGameObject());

    engine.RunSeconds(1);
    EXPECT_EQ(DamageTo(Hero()), 10);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(Bullets, ALobWithoutSpeedOrTimeStaysFinite) {
    for (const auto type : {E_Bullet_FireType::Bowshot, E_Bullet_FireType::Bowshot_FixedTime}) {
        const auto row = CopyOfRow("IceBall_Penguin");
        row->FireType_Enum = type;
        row->Speed = 0;
        row->LifeTime = 0;
        Vec3 end;
        // The handler writes to a local by reference, so the shot has to die within the two frames
        // below.
        FireNorth(row).OnDeadEvent.Add(this, [&end](Vec3 position) { end = position; });
        engine.RunFrames(2);
        // A position that is not a number fails too, because every less-than comparison with NaN
        // is false.
        EXPECT_LT(glm::distance(end, FromHero(0, 4)), 0.01F) << "without a target it lands four ahead";
    }
}

TEST_F(Bullets, ABallThatTouchesTwoMonstersAtOnceActsOnce) {
    const auto place = [](float east) {
        Enemy* lamb = BattleManager::CreateEnemy("CH_Lamb");
        lamb->ForceMove(FromHero(east, 3));
        return lamb;
    };
    // The lambs stand 0.6 apart with the ball made between them, so it touches both at once. Which
    // one it takes is left open, so the test checks the sum.
    const Enemy* left = place(-0.3F);
    const Enemy* right = place(0.3F);

    Hero().CreateBullet("MonsterBall", FromHero(0, 3), VEC_FORWARD)->IsCatchBall = true;
    engine.RunFrames(3);
    EXPECT_EQ(DamageTo(*left) + DamageTo(*right), 1);
}

// Returning the base type gives each instance the same signature, so the test below can loop over
// them as a list of plain functions.
template <class Skill>
BattleSkillBase& Learn(CharacterBase& unit) {
    return unit.GetGameObject().AddComponent<Skill>();
}

TEST_F(Bullets, EverySkillLandsFromTheEdgeOfItsRangeAndThenCoolsDown) {
    Hero().Invincible = false;
    for (const auto learn :
         {Learn<SK_Enemy_Common_BasicAttack>, Learn<SK_Goopy_BasicAttack>, Learn<SK_IceBall>, Learn<SK_FireBall>,
          Learn<SK_SpiritArrow>, Learn<SK_Bluemon_Breath>, Learn<SK_IceBall_fox>}) {
        auto& monster = SpawnDummy(FromHero(0, 9));
        BattleSkillBase& skill = learn(monster);
        SCOPED_TRACE(skill.STATIC_DATA_ID());
        skill.Init();
        // Range counts from rim to rim: with radii of 0.5 each and a range of 3 the centres are 4
        // apart.
        monster.ForceMove(FromHero(0, Hero().ColRadius() + monster.ColRadius() + skill.SkillRange()));
        Hero().RefillFullHp();

        ASSERT_TRUE(skill.TryDoSkill(&monster, &Hero()));
        // The first use has started the cool-down, so an immediate second one is refused.
        EXPECT_FALSE(skill.TryDoSkill(&monster, &Hero()));
        // The blow waits for the timing event, which the test raises by hand.
        skill.SendSkillTimingEvent(0);
        engine.RunSeconds(1.5);
        if (dynamic_cast<SK_Bluemon_Breath*>(&skill))
            EXPECT_EQ(DamageTo(Hero()), SK_Bluemon_Breath::SHOT_COUNT * 4);
        else
            EXPECT_GE(DamageTo(Hero()), 10);
        EXPECT_TRUE(engine.RunUntil([&skill] { return skill.TimeOver(); }));

        // Takes the monster out before the next round, so that the hero's lost hit points belong
        // to one skill.
        monster.Release();
        Destroy(&monster.GetGameObject());
    }
    EXPECT_TRUE(log.errors.empty());
}

} // namespace
