/*
 * Boots the game and turns the hero into a fixed point that cannot be hurt, so that what a test
 * measures comes from what it sets up itself. Tests place dummies relative to the hero, let
 * something hit them, run the engine and read the lost hit points. The helpers reach the hero and
 * the battle registry, so they may be used only after SetUp has succeeded.
 */
#pragma once

#include "battle/battle_manager.h"
#include "battle/bullets/bullet.h"
#include "engine/scene/scene.h"
#include "support/booted_game.h"
#include "support/spawn.h"

namespace Testing {

// The real game with a hero who holds still, and straw men to fight.
class Arena : public BootedGame {
protected:
    static constexpr int DUMMY_HP = 100000;

    void SetUp() override {
        BootedGame::SetUp();
        // A failed ASSERT in the base leaves just that function, so without this check the lines
        // below would go on with a game that did not boot.
        ASSERT_FALSE(HasFatalFailure());
        Hero().SetNotAttack(true);
        Hero().Invincible = true;
        // No wild monster is a target any more.
        Tavrel::BattleManager::ResetBattle(&Hero(), Tavrel::BattleManager::CurWorld());
        // Tests count logged errors, so whatever booting logged must not be in the list.
        log.errors.clear();
    }

    static Engine::Vec3 FromHero(float east, float north) { return Hero().Position() + Engine::Vec3(east, 0, north); }

    // A living unit that does nothing by itself.
    static Tavrel::CharacterBase& SpawnDummy(Engine::Vec3 position, int attack = 10) {
        Engine::GameObject& object = Spawn(R"({"base": "Characters/Unit", "layer": "Enemy", "overrides": {"Skin": {
            "components": {"MeshRenderer": {"model": "Models/Characters/CH_Lamb"},
                           "Animator": {"_controller": "Animators/Monster"}}}}, "components": {"NavAgent": null,
            "CharacterBase": {"_skin": "Skin", "_basicCompos": "Compos", "_col_push": "."}}})",
                                           position);
        auto& dummy = *object.GetComponent<Tavrel::CharacterBase>();
        dummy.Init(Tavrel::E_Camp::Enemy, {.Attack = attack, .MaxHp = DUMMY_HP}, Tavrel::BattleManager::RegistEnemy,
                   Tavrel::BattleManager::UnRegistEnemy);
        dummy.SetNotAttack(true);
        dummy.ResetAndAlive();
        return dummy;
    }

    // Net loss: after 50 damage and 10 healing it gives 40.
    static int DamageTo(const Tavrel::CharacterBase& unit) { return unit.MaxHp() - unit.Hp(); }
    static std::vector<Tavrel::Bullet*> LiveBullets() { return Engine::Scene::FindComponents<Tavrel::Bullet>(); }
};

} // namespace Testing
