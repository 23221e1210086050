/*
 * Checks how battle objects are found, created, pooled and shown, with dummies at known distances
 * as the measure. The first tests read BattleManager's static registry, which SetUp resets, so the
 * expected counts cover the test's own units. The later ones take effects and damage numbers from
 * their pools, run time forward and check when an object is given back and where it stands
 * meanwhile. Pooled objects are handed out again, so a pointer says which object it is, not which
 * use of it.
 */
#include "battle/arena.h"

#include "battle/effects/effect.h"
#include "common/damage_numbers/dmg_font_manager.h"
#include "common/pools/effect_pool.h"
#include "common/time/time_manager.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "progression/weapons/weapon_manager.h"

namespace {

using namespace Tavrel;
using Battle = Testing::Arena;

TEST_F(Battle, QueriesKeepTheEarlierOfATieAndIncludeTheLimit) {
    const Vec3 origin(0, 0, 0);
    auto& first = SpawnDummy({3, 0, 0});
    auto& twin = SpawnDummy({-3, 0, 0});
    auto& far = SpawnDummy({0, 0, 5});

    // Both stand 3 away, so the one registered earlier wins; with that one excluded the twin is
    // found.
    EXPECT_EQ(BattleManager::GetNearestEnemy(origin, nullptr), &first);
    EXPECT_EQ(BattleManager::GetNearestEnemy(origin, &first), &twin);
    EXPECT_EQ(BattleManager::GetNearestEnemy(origin, nullptr, 2.9F), nullptr);
    EXPECT_EQ(BattleManager::GetFarthestEnemy(origin, nullptr, 5), &far);
    // The unit at exactly 5 counts for a limit of 5 but not for 4.9, which leaves the tie at 3 and
    // again its earlier member.
    EXPECT_EQ(BattleManager::GetFarthestEnemy(origin, nullptr, 4.9F), &first);
    EXPECT_EQ(BattleManager::GetUnit_NearestOpposite(&far, 1), nullptr);
    EXPECT_EQ(BattleManager::GetUnit_FarthestOpposite(&far, 1), &Hero());

    // A second registration is refused with one error, so the count stays at 3 and no unit is
    // listed twice.
    BattleManager::RegistEnemy(first);
    EXPECT_EQ(BattleManager::EnemyCount(), 3);
    EXPECT_EQ(log.errors.size(), 1U);
}

TEST_F(Battle, APickedEnemyIsPassedOverForASecond) {
    auto& near = SpawnDummy(FromHero(2, 0));
    auto& far = SpawnDummy(FromHero(3, 0));
    // The limit of 4 takes in both dummies, at 2 and 3. A call is not a plain query: it also
    // remembers its result, so the order of the calls below matters.
    const auto pick = [] { return BattleManager::GetNearestEnemy_NotPickSameEnemy(Hero().Position(), nullptr, 4); };

    EXPECT_EQ(pick(), &near);
    EXPECT_EQ(pick(), &far);
    // After an advance of 1 both picks are still remembered; a further 0.01 is enough to forget
    // them, and the nearest is chosen again.
    BattleManager::UpdatePickedEnemyList(1);
    EXPECT_EQ(pick(), &far) << "when all were picked, the last in range";
    BattleManager::UpdatePickedEnemyList(0.01F);
    EXPECT_EQ(pick(), &near);
}

TEST_F(Battle, AnEnemyDestroyedWithoutDyingLeavesTheQueries) {
    auto& gone = SpawnDummy(FromHero(2, 0));
    auto& kept = SpawnDummy(FromHero(3, 0));
    // The object goes without Die or Release, so the registry has to lose it by way of its
    // destruction, which the two frames let take effect.
    Destroy(&gone.GetGameObject());
    engine.RunFrames(2);

    EXPECT_EQ(BattleManager::EnemyCount(), 1);
    EXPECT_EQ(BattleManager::GetNearestEnemy(Hero().Position(), nullptr), &kept);
    EXPECT_EQ(BattleManager::GetFarthestEnemy(Hero().Position(), nullptr), &kept);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(Battle, TheMainWeaponAddsItsDamageAndSetsTheSpeed) {
    const UnitStat bare = BattleManager::GetPlayerStat();
    ASSERT_TRUE(WeaponManager::EquipMainWeapon(WeaponManager::AcquireWeapon(103)));
    const auto& weapon = *WeaponManager::GetEquipingMainWeaponData();

    const UnitStat armed = BattleManager::GetPlayerStat();
    // Damage is added to the hero's own attack, with room for further bonuses, while the weapon's
    // speed replaces the hero's.
    EXPECT_GE(armed.Attack, bare.Attack + weapon.Damage);
    EXPECT_FLOAT_EQ(armed.AtkSpd, weapon.AtkSpeed);
    EXPECT_EQ(armed.MaxHp, bare.MaxHp);
}

TEST_F(Battle, UnknownKeysGiveNothingAndSaySo) {
    EXPECT_EQ(BattleManager::CreateBullet("Nothing", &Hero()), nullptr);
    // A known key is not enough: without an owner no bullet is made. The four failing calls leave
    // one error apiece.
    EXPECT_EQ(BattleManager::CreateBullet("Bullet", nullptr), nullptr);
    EXPECT_EQ(BattleManager::CreateEffect("Nothing", VEC_ONE), nullptr);
    EXPECT_EQ(BattleManager::CreateEnemy("Nothing"), nullptr);
    EXPECT_EQ(log.errors.size(), 4U);
}

TEST_F(Battle, ATemplateWithoutARowGetsAPoolThatGrowsAndIsReused) {
    // The empty template names no component, yet what is taken from its pool below is an Effect.
    // The asset is added with its suffix and loaded without it.
    engine.AddAsset("Scratch/Plain.template.json", "{}");
    GameObject* origin = Templates::Load("Scratch/Plain");

    std::vector<Effect*> taken;
    // Nothing is given back inside the loop, so ten objects have to exist at the same time.
    for (int i = 0; i < 10; ++i)
        taken.push_back(BattleManager::CreateEffect_FromResources(origin, VEC_ONE));
    ASSERT_TRUE(taken.back());
    EXPECT_EQ(taken.back()->GetObjectPoolKey(), "Plain");
    // Dying returns the object to its pool, and the next request hands out this very one, although
    // it was taken in the middle of the row.
    taken[4]->Die();
    EXPECT_EQ(BattleManager::CreateEffect_FromResources(origin, VEC_ONE), taken[4]);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(Battle, AnEffectLivesInGameTimeAndLeavesBeforeItsHost) {
    auto& host = SpawnDummy(FromHero(3, 0));
    // A Ref turns null when its object is destroyed, which lets the end of the test tell an effect
    // that was given back from one that was lost.
    const Ref<Effect> effect = host.CreateEffect("FX_Heal");
    ASSERT_TRUE(effect->GetGameObject().IsWithin(host.GetGameObject()));

    // Two lifetimes of running at a scale of 0.05 are a tenth of a lifetime in game time, so the
    // effect must still be alive.
    TimeManager::StartSlowMotion(100, 0.05F);
    engine.RunSeconds(effect->LifeTime() * 2);
    EXPECT_TRUE(effect->IsAlive());
    TimeManager::EndSlowMotion();

    // Release has to come before Destroy: the effect hangs below the host and would be destroyed
    // with it, leaving the pool with a dead entry.
    host.Release();
    Destroy(&host.GetGameObject());
    engine.RunFrames(2);
    ASSERT_TRUE(effect);
    EXPECT_FALSE(effect->IsAlive());
    EXPECT_EQ(EffectPool::Get_WithInit("FX_Heal"), effect.Get());
}

TEST_F(Battle, DamageNumbersTakeTheirLookFromTheHitAndGoAfterHalfASecond) {
    auto& enemy = SpawnDummy(FromHero(3, 0));
    auto& numbers = DmgFontManager::Instance();
    // The unit is looked at first, then the fourth argument, then the third. With both flags set
    // the hero still gets the player look, and an enemy gets the ally look rather than the
    // critical one.
    EXPECT_EQ(numbers.CreateDmgFont(Hero(), "1", true, true)->DmgFontType(), E_DmgFontType::DF_Player);
    EXPECT_EQ(numbers.CreateDmgFont(enemy, "1", true, true)->DmgFontType(), E_DmgFontType::DF_Ally);
    EXPECT_EQ(numbers.CreateDmgFont(enemy, "1", true, false)->DmgFontType(), E_DmgFontType::DF_Critical);

    // However often one number is reused, its offsets do not add up: it stays within 10 of its place over the hero's
    // centre, which the template sets at 8 up and the hero's lift raises by 10.
    engine.RunSeconds(0.5);
    for (int show = 0; show < 12; ++show) {
        const DmgFont& number = *numbers.CreateDmgFont(Hero(), "7", false, false);
        // Shown at 0.45 and gone at 0.55, which brackets the half second and frees the number
        // before the next round asks for one.
        engine.RunSeconds(0.45);
        ASSERT_TRUE(number.IsObjectActive());
        const Vec3 offset =
            number.GetTransform().Position() - Camera::Main()->WorldToScreenPoint(Hero().TF_Center()->Position());
        EXPECT_NEAR(offset.x, 0, 10.01);
        EXPECT_NEAR(offset.y, 18, 10.01);
        engine.RunSeconds(0.1);
        ASSERT_FALSE(number.IsObjectActive());
    }
}

// A quick run of hits on one unit leaves each number within 10 of its place over the unit's centre, which the
// templates set at (0, 8) for the hero's side and (-26, -4) for a normal hit; only the hero's own are lifted by 10.
TEST_F(Battle, NumbersShowingAtOnceOverOneUnitStayAtTheirPlace) {
    auto& enemy = SpawnDummy(FromHero(3, 0));
    auto& numbers = DmgFontManager::Instance();
    struct Case {
        const char* who;
        CharacterBase* unit;
        Vec2 place;
    };
    for (const auto& [who, unit, place] : {Case{"hero", &Hero(), {0, 18}}, Case{"monster", &enemy, {-26, -4}}}) {
        std::vector<const DmgFont*> shown;
        for (int show = 0; show < 8; ++show) {
            shown.push_back(numbers.CreateDmgFont(*unit, "1404", false, false));
            // One frame between the shows keeps the eight numbers up together, so they are checked
            // while they could still push one another aside.
            engine.RunFrames(1);
        }
        for (const DmgFont* number : shown) {
            ASSERT_TRUE(number->IsObjectActive()) << who;
            const Vec3 offset =
                number->GetTransform().Position() - Camera::Main()->WorldToScreenPoint(unit->TF_Center()->Position());
            EXPECT_NEAR(offset.x, place.x, 10.01) << who;
            EXPECT_NEAR(offset.y, place.y, 10.01) << who;
        }
        // Longer than a number is shown, so none is left over for the next case.
        engine.RunSeconds(0.6);
    }
}

TEST_F(Battle, ANumberHalfOverTheScreensSideComesInWholeAndOneWhollyOffStaysOff) {
    auto& enemy = SpawnDummy(FromHero(3, 0));
    auto& numbers = DmgFontManager::Instance();
    const Camera& camera = *Camera::Main();
    const auto width = static_cast<float>(Screen::Width());
    const auto centreOnScreen = [&] { return camera.WorldToScreenPoint(enemy.TF_Center()->Position()).x; };
    // Takes the text's position as its middle. A preferred width of 100 at scale 0.5 reaches 25 to
    // either side; the absolute value keeps left and right in order when the scale is negative.
    const auto sidesOf = [](DmgFont& number) {
        Text& text = *number.TXT_Dmg();
        const float half = text.PreferredWidth() * 0.5F * std::abs(text.GetTransform().WorldScale().x);
        return std::pair(text.GetTransform().Position().x - half, text.GetTransform().Position().x + half);
    };
    // Walks the enemy east in small steps until its centre is within 4 of the screen's right side,
    // so that about half of a long number would hang over.
    while (centreOnScreen() < width - 4)
        enemy.GetTransform().SetPosition(enemy.Position() + Vec3(0.05F, 0, 0));

    DmgFont& edge = *numbers.CreateDmgFont(enemy, "1234567", false, false);
    // The number moves while it shows, so its sides are checked on each frame. The right one may
    // pass the edge by 0.5 for rounding; the left one must stay in the right half, or the number
    // was pushed in too far.
    for (int frame = 0; frame < 25; ++frame) {
        engine.RunFrames(1);
        const auto [left, right] = sidesOf(edge);
        EXPECT_LE(right, width + 0.5F) << "frame " << frame;
        EXPECT_GT(left, width / 2) << "frame " << frame;
    }

    // Another 6 east puts the whole number past the side. It must not be drawn back in, so even
    // its left end lies beyond the width.
    enemy.GetTransform().SetPosition(enemy.Position() + Vec3(6, 0, 0));
    DmgFont& off = *numbers.CreateDmgFont(enemy, "1404", false, false);
    engine.RunFrames(2);
    EXPECT_GT(sidesOf(off).first, width);
}

} // namespace
