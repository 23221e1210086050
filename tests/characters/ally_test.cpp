/*
 * Follows allies from being equipped to fighting, regrouping, falling and being removed. Equipping
 * through AllyManager makes FieldAllyManager put the ally on the field and announce the new list,
 * which the fixture keeps for the tests. Some tests call FieldAllyManager directly to choose slots
 * and statuses freely. The allies act on their own, so a test arranges hero and enemy and then
 * runs the engine until a state is reached.
 */
#include "battle/battle_manager.h"
#include "characters/allies/ally.h"
#include "characters/allies/field_ally_manager.h"
#include "characters/character_basic_compos.h"
#include "engine/navigation/navigation.h"
#include "progression/allies/ally_manager.h"
#include "support/monster_field.h"

namespace Tavrel {
namespace {

class AllyTest : public Testing::MonsterField {
protected:
    static constexpr int LAMB = 1;
    static constexpr int FOX = 8;

    void SetUp() override {
        MonsterField::SetUp();
        FieldAllyManager::OnFieldAllyChanged.Add(this, [this](const auto& announced) { allies = announced; });
    }
    // The event is static and outlives the fixture, so a handler left in it would write to a list
    // that is gone.
    void TearDown() override { FieldAllyManager::OnFieldAllyChanged.RemoveAll(this); }

    // Relies on the announcement arriving during EquipAlly; otherwise the list would be empty or
    // end with an older ally.
    Ally& Equip(int id) {
        AllyManager::AcquireAlly(id, false);
        AllyManager::EquipAlly(id, 0);
        return *allies.back();
    }

    std::vector<Ref<Ally>> allies;
};

TEST_F(AllyTest, TwoAlliesFlankTheHeroWhateverTheirSlots) {
    PlaceHero(Group("CH_Spawn_Lamb_1").GetTransform().Position());
    const AllyStatus status(LAMB, E_Rarity::NONE);
    // Slots 3 and 1 still give one place on the right and one on the left: the order of equipping
    // counts, not the slot number.
    FieldAllyManager::Instance()->EquipAlly(3, &status);
    FieldAllyManager::Instance()->EquipAlly(1, &status);
    ASSERT_EQ(allies.size(), 2U);
    EXPECT_GT(allies[0]->AnchorPos().x, Hero().Position().x + 0.9F);
    EXPECT_LT(allies[1]->AnchorPos().x, Hero().Position().x - 0.9F);
}

TEST_F(AllyTest, EveryAllyFights) {
    Enemy& enemy = Visit("CH1_Spawn_Slime_Elite");
    // The same enemy has to last through all the allies. An invincible unit still reports its
    // hits, with an amount of 0, so blows are counted rather than damage.
    enemy.Invincible = true;
    for (const auto* row : Halvora::Statics::AllyData::GetAllData()) {
        SCOPED_TRACE(row->key);
        Equip(row->id).Invincible = true;
        int blows = 0;
        enemy.OnDamagedEvent.Add(&blows, [&](int) { ++blows; });
        EXPECT_TRUE(engine.RunUntil([&] { return blows > 0; }, 6));
        // The handler refers to a local of this round, so it has to go before the round ends.
        enemy.OnDamagedEvent.RemoveAll(&blows);
        AllyManager::UnequipAllyAtSlot(0);
        // Gives late shots of this ally time to land, so they do not count as blows of the next.
        engine.RunSeconds(1);
    }
}

TEST_F(AllyTest, AnAllyThatIsLeftBehindRunsBackAndFollowsAgain) {
    const Ally& ally = Equip(LAMB);
    // Moves the hero so far off that the ally gives up its place and runs; coming back near lets
    // it finish.
    PlaceHero({18, 0, 2});
    EXPECT_EQ(ally.CurrentState(), E_UnitState::Ally_ReGroup);
    PlaceHero({1, 0, 1});
    EXPECT_TRUE(RunUntilState(ally, E_UnitState::Idle));

    // Against the shore, where a place on the ring would be out of reach.
    Drag({0, -1}, 4);
    Hero().SetLookVector(VEC_FORWARD);
    allies[0]->ChangeState(E_UnitState::Ally_ReGroup);
    EXPECT_TRUE(RunUntilState(ally, E_UnitState::Idle));
}

TEST_F(AllyTest, AtTheRimTheAnchorStaysOnTheRingAndTheAllyStopsShortOfIt) {
    const Ally& ally = Equip(LAMB);
    // Gives the anchor relative to the hero, so results from different places can be compared
    // directly. The look direction is set each time because the ring turns with it.
    const auto standStill = [&](Vec3 position) {
        PlaceHero(position);
        Hero().SetLookVector(VEC_FORWARD);
        engine.RunSeconds(1);
        return ally.AnchorPos() - Hero().Position();
    };
    const Vec3 ring = standStill(VEC_ZERO);
    EXPECT_LT(glm::distance(ally.AnchorFooting(), ally.AnchorPos()), 1e-4F);

    // Just inside the rim of the walkable area south of the start, with the ally's place on the ring beyond it.
    const Vec3 rim = Navigation::WalkStraight(VEC_ZERO, VEC_FORWARD * -100.0F).value();
    // The anchor keeps its offset although no one can stand there; the footing is what moves back
    // onto walkable ground, by more than 0.5 here.
    EXPECT_LT(glm::distance(standStill(rim + VEC_FORWARD * 1.2F), ring), 1e-4F);
    EXPECT_GT(glm::distance(ally.AnchorFooting(), ally.AnchorPos()), 0.5F);
    allies[0]->ChangeState(E_UnitState::Ally_ReGroup);
    // Reaching Idle shows that the ally heads for the footing, as it could never arrive at the
    // anchor.
    EXPECT_TRUE(RunUntilState(ally, E_UnitState::Idle));
}

TEST_F(AllyTest, AFallenAllyStaysAwayUntilItIsRevived) {
    Ally& ally = Equip(LAMB);
    KnockOut(ally);
    EXPECT_TRUE(engine.RunUntil([&] { return !ally.IsObjectActive(); }));
    // Revival brings the ally back with full hit points and at its anchor, not where it fell.
    FieldAllyManager::Instance()->ResponAllies();
    engine.RunFrames(2);
    EXPECT_TRUE(ally.IsObjectActive());
    EXPECT_EQ(ally.Hp(), ally.MaxHp());
    EXPECT_LT(glm::distance(ally.Position(), ally.AnchorPos()), 0.5F);
}

TEST_F(AllyTest, RevivedWhereItFellAnAllyFightsOn) {
    Visit("CH_Spawn_Lamb_1").Invincible = true;
    Ally& ally = Equip(LAMB);
    ally.BasicCompos()->SetAtkRange(10); // nobody crosses its rim meanwhile
    ASSERT_TRUE(engine.RunUntil([&] { return ally.InBattle(); }));
    KnockOut(ally);
    // Just two frames, so the ally is revived while it still lies on the field, unlike in the test
    // before.
    engine.RunFrames(2);
    FieldAllyManager::Instance()->ResponAllies();
    engine.RunFrames(3);
    EXPECT_TRUE(ally.InBattle());
}

TEST_F(AllyTest, TheHerosLastVictimIsNoTargetWhenItIsRebornElsewhere) {
    Enemy& victim = Visit("CH_Spawn_Lamb_1", {0, 0, -6});
    Hero().SetBattleTarget(&victim);
    KnockOut(victim);
    engine.RunFrames(1);
    victim.DeadDisappear();
    // The pool hands out the same object again, so the hero's old target pointer now leads to a
    // living enemy far away. The ally must not take it over.
    ASSERT_EQ(BattleManager::CreateEnemy("CH_Lamb"), &victim);
    victim.ForceMove(Group("CH_Spawn_Deer").GetTransform().Position());

    Ally& ally = Equip(LAMB);
    ally.RefreshBattleTarget();
    EXPECT_NE(ally.BattleTarget(), &victim);
}

TEST_F(AllyTest, UnequippingInMidFightLeavesNothingBehind) {
    Enemy& enemy = Visit("CH_Spawn_Lamb_1");
    // A Ref can be asked after the ally is destroyed, when a plain reference would dangle.
    const Ref<Ally> fox = &Equip(FOX);
    ASSERT_TRUE(RunUntilState(*fox, E_UnitState::Attack));
    engine.RunSeconds(0.5);
    // Makes the enemy hold the fox as its target too, so the removal is tried from both ends of
    // the fight.
    enemy.SetBattleTarget(fox.Get());
    const int errors = Log::ErrorCount();

    AllyManager::UnequipAllyAtSlot(0);
    engine.RunSeconds(5);
    EXPECT_EQ(fox, nullptr);
    EXPECT_TRUE(allies.empty());
    EXPECT_EQ(Log::ErrorCount(), errors);
}

TEST_F(AllyTest, SlotsWithoutAStatusOrARowAreSkipped) {
    FieldAllyManager& manager = *FieldAllyManager::Instance();
    const AllyStatus unknown(999, E_Rarity::NONE);
    const int errors = Log::ErrorCount();
    manager.EquipAlly(0, nullptr);
    manager.EquipAlly(1, &unknown);
    manager.UnequipAlly(2);
    // The missing status and the unknown row log one error each; emptying a slot that is already
    // empty logs none.
    EXPECT_EQ(Log::ErrorCount(), errors + 2);
    EXPECT_TRUE(Scene::FindComponents<Ally>().empty());
}

} // namespace
} // namespace Tavrel
