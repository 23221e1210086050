/*
 * Equips sub weapons on the hero and watches their models, shots and summoned swords in the scene.
 * A weapon attacks by itself once a target is in range, so the tests steer it by moving the dummy
 * and running time. Models and bullets are looked up in the scene each time, because equipping
 * replaces them and pools reuse them.
 */
#include "battle/arena.h"

#include "battle/sub_weapons/weapon.h"
#include "battle/sub_weapons/weapon_slot_manager.h"
#include "progression/weapons/weapon_manager.h"
#include "statics/statics_helper.h"

namespace {

using namespace Tavrel;

class SubWeapons : public Testing::Arena {
protected:
    // Always slot 0, so a new weapon takes the place of the last one and a single model remains.
    static bool Equip(int weaponId) { return WeaponManager::EquipSubWeapon(WeaponManager::AcquireWeapon(weaponId), 0); }
    static std::vector<Weapon*> Models() { return Scene::FindComponents<Weapon>(); }
};

TEST_F(SubWeapons, EveryWeaponHurtsAnEnemyAtTheEdgeOfItsRangeAndComesBack) {
    auto& target = SpawnDummy(FromHero(0, 9));
    for (const auto* row : Halvora::Statics::StaticsHelper::GetAllWeaponData()) {
        SCOPED_TRACE(row->id);
        target.RefillFullHp();
        target.ForceMove(FromHero(0, row->AtkRange - 0.05F));
        ASSERT_TRUE(Equip(row->id));
        // Allows a little over one attack interval plus a second: 1.6 seconds at a speed of 2.
        EXPECT_TRUE(engine.RunUntil([&] { return DamageTo(target) > 0; }, 1.2 / row->AtkSpeed + 1));

        ASSERT_EQ(Models().size(), 1U);
        const Weapon& model = *Models().front();
        // Taken at the moment of the hit, when a weapon that flies out is more than 1 from its
        // anchor and another kind is not.
        EXPECT_EQ(glm::distance(model.GetTransform().Position(), model.AnchorPos()) > 1, model.FliesOut());
        // Ends a push from the hit before the target is moved off to 9, where the weapon can come
        // to rest.
        target.StopAirborne();
        target.ForceMove(FromHero(0, 9));
        engine.RunSeconds(1);
        EXPECT_TRUE(model.IsIdle());
        EXPECT_LT(glm::distance(model.GetTransform().Position(), model.AnchorPos()), 0.01F);
    }
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(SubWeapons, AShotOutlivesAWeaponThatIsTakenOff) {
    auto& target = SpawnDummy(FromHero(0, 4));
    ASSERT_TRUE(Equip(2002));
    ASSERT_TRUE(engine.RunUntil([] { return !LiveBullets().empty(); }));
    // Read while the model exists, since unequipping removes it.
    const int damage = Models().front()->FinalAttackDamage();

    WeaponManager::UnequipSubWeaponAtSlot(0);
    engine.RunSeconds(1);
    EXPECT_TRUE(Models().empty());
    EXPECT_GE(DamageTo(target), damage);
}

TEST_F(SubWeapons, ThreeStandEvenlyRoundAFullRing) {
    auto& ring = GameObject::Create("Ring").AddComponent<WeaponSlotManager>();
    ring.Init(Hero());
    Hero().SetLookVector(VEC_FORWARD);
    for (int slot = 0; slot < 3; ++slot)
        ring.EquipWeapon(slot, WeaponManager::AcquireWeapon(1002));
    // Puts the models on their places at once, so no frames have to run before they are measured.
    ring.ResetWeaponPosImmediately();

    const float side = std::sqrt(0.75F);
    // Places on a circle of radius 1 at 60, 180 and 300 degrees clockwise from the look direction:
    // sin 60 is the root of 0.75 and cos 60 is 0.5.
    const Vec3 expected[] = {FromHero(side, 0.5F), FromHero(0, -1), FromHero(-side, 0.5F)};
    ASSERT_EQ(Models().size(), 3U);
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_LT(glm::distance(Models()[slot]->GetTransform().Position(), Vec3(expected[slot].x, 1, expected[slot].z)),
                  0.01F);
}

TEST_F(SubWeapons, ASecondSummoningReplacesTheSwordsButSparesOneThatWasReused) {
    Hero().SummonSpinSwords("SpinSword_1");
    ASSERT_EQ(LiveBullets().size(), 6U);
    Bullet* sword = LiveBullets().front();
    // The dead sword goes back to the pool and comes out again as a single bullet, which no longer
    // belongs to the summoning although the object is the same.
    sword->Die();
    ASSERT_EQ(Hero().CreateBullet("SpinSword_1"), sword);

    Hero().SummonSpinSwords("SpinSword_2");
    EXPECT_TRUE(sword->IsAlive());
    // Six new swords and the reused one; the five left from the first summoning are gone.
    EXPECT_EQ(LiveBullets().size(), 7U);
}

} // namespace
