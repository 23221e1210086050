#pragma once

#include "characters/enemies/enemy.h"
#include "characters/enemies/enemy_spawn_group.h"
#include "engine/scene/scene.h"
#include "support/booted_game.h"

namespace Testing {

// The booted game, for tests among its monsters. The hero can't be hurt and attacks nobody.
class MonsterField : public BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        if (HasFatalFailure())
            return;
        Hero().Invincible = true;
        Hero().SetNotAttack(true);
    }

    static Tavrel::EnemySpawnGroup& Group(std::string_view name) {
        return *Engine::Scene::Find(name)->GetComponent<Tavrel::EnemySpawnGroup>();
    }

    // Takes the hero to that offset from the group's centre, and gives the oldest member once the camera has woken it.
    Tavrel::Enemy& Visit(std::string_view groupName, Engine::Vec3 offset = Engine::VEC_ZERO) {
        const Tavrel::EnemySpawnGroup& group = Group(groupName);
        Tavrel::Enemy& member = *group.Members().front();
        PlaceHero(group.GetTransform().Position() + offset);
        EXPECT_TRUE(engine.RunUntil([&] { return !member.IsUnitDisables(); }));
        engine.RunSeconds(0.5);
        return member;
    }

    bool RunUntilState(const Tavrel::CharacterBase& unit, Tavrel::E_UnitState state, double limitSeconds = 10) {
        return engine.RunUntil([&] { return unit.CurrentState() == state; }, limitSeconds);
    }

    static void Hit(Tavrel::CharacterBase& unit, int amount) { unit.Damaged(amount, &Hero(), false, false); }
    static void KnockOut(Tavrel::CharacterBase& unit) { Hit(unit, unit.Hp()); }
};

} // namespace Testing
