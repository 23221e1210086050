/*
 * Keeps the list of registered enemies and a copy of the field allies, and hands out bullets,
 * effects and enemies taken from their pools. Enemies enter and leave the list through the two
 * callbacks that InitEnemy gives them, while allies arrive whole through an event. Each factory
 * takes an object from its pool and then resets it with the caller's values, so a reused object
 * starts afresh. All state is static and shared with the target queries.
 */
#include "battle/battle_manager.h"

#include "battle/bullets/bullet.h"
#include "battle/effects/effect.h"
#include "characters/allies/ally.h"
#include "characters/allies/field_ally_manager.h"
#include "characters/enemies/enemy.h"
#include "characters/player/player.h"
#include "common/pools/bullet_pool.h"
#include "common/pools/effect_pool.h"
#include "common/pools/enemy_pool.h"
#include "world/world.h"

namespace Tavrel::ArcadeWorld::Battle {

namespace {

// What a wild monster has until its row says otherwise.
constexpr UnitStat DEFAULT_ENEMY_STAT{.Attack = 1, .MaxHp = 20, .AtkSpd = 1, .MoveSpeed = 20};

// Lets the effect factories pass on a pool's null without checking it themselves. ResetEffect runs
// on every use, as a pooled effect may have served another host.
Effect* Started(Effect* effect, CharacterBase* hostUnit, Vec3 startPosOverride, Vec3 lookVector, float scaleOverride) {
    if (effect)
        effect->ResetEffect(hostUnit, startPosOverride, lookVector, scaleOverride);
    return effect;
}

} // namespace

bool BattleManager::OnInit() {
    FieldAllyManager::OnFieldAllyChanged.Add(&StoreAllies);
    return true;
}

void BattleManager::OnRelease() {
    // Must name the same function that OnInit added, or the event would go on calling it after
    // release.
    FieldAllyManager::OnFieldAllyChanged.Remove(&StoreAllies);
    _player = nullptr;
    _enemies.clear();
}

void BattleManager::StoreAllies(const std::vector<Ref<Ally>>& allies) {
    // Replaces the whole copy, so an ally missing from the new list is dropped without a separate
    // call.
    _allies.assign(allies.begin(), allies.end());
}

void BattleManager::ResetBattle(Tavrel::Player* player, World* curWorld) {
    _player = player;
    _curWorld = curWorld;
    // Enemies of the previous battle are dropped without their death callback. One that
    // unregisters later is no longer found, and UnRegistEnemy logs it.
    _enemies.clear();
}

void BattleManager::RegistEnemy(CharacterBase& enemy) {
    // Compares addresses, so two enemies with the same name are still two entries. A repeat is
    // logged and ignored, which keeps each unit in the list once and EnemyCount right.
    if (std::ranges::find(_enemies, &enemy, &Fighter::unit) != _enemies.end()) {
        Log::Error("<color=green>BattleManager : 같은 enemy를  두번 Regist 하려 합니다! : {}",
                   enemy.GetGameObject().Name());
        return;
    }
    _enemies.push_back({&enemy, &enemy.GetTransform()});
}

void BattleManager::UnRegistEnemy(CharacterBase& enemy) {
    if (std::erase_if(_enemies, [&enemy](const Fighter& fighter) { return fighter.unit == &enemy; }) == 0)
        Log::Error("<color=green>BattleManager : Regist되지 않은 enemy를 UnRegist하려 합니다. : {}",
                   enemy.GetGameObject().Name());
}

void BattleManager::ForgetUnit(const CharacterBase& unit) {
    // Same removal as UnRegistEnemy but silent, because a unit that goes away may well have left
    // the list already by dying.
    std::erase_if(_enemies, [&unit](const Fighter& fighter) { return fighter.unit == &unit; });
}

void BattleManager::InitEnemy(Enemy& enemy) {
    enemy.Init(E_Camp::Enemy, DEFAULT_ENEMY_STAT, RegistEnemy, UnRegistEnemy);
}

Enemy* BattleManager::RegistEnemyAtField(Enemy* instance) {
    if (!instance)
        return nullptr;
    // Init comes before the revival because it supplies the callback through which a living enemy
    // is registered.
    InitEnemy(*instance);
    instance->ResetAndAlive();
    return instance;
}

Enemy* BattleManager::CreateEnemy(std::string_view key) {
    Enemy* enemy = EnemyPool::Get_WithInit(key);
    if (enemy)
        enemy->ResetAndAlive();
    return enemy;
}

Bullet* BattleManager::CreateBullet(std::string_view key, CharacterBase* hostUnit, bool isCrit, Vec3 startPosOverride,
                                    Vec3 lookVector) {
    if (!hostUnit) {
        Log::Error("[BattleManager.CreateBullet] Bullet은 HostUnit 없이 만들 수 없습니다. (HostUnit.StatSnapShot이 "
                   "필요하기 때문))");
        return nullptr;
    }
    // The stat is taken at the moment of firing and passed on separately from the host. The null
    // means that no override data is given.
    return CreateBullet_WithOverrideData(key, nullptr, hostUnit->FinalStatSnapShot(), hostUnit, isCrit,
                                         startPosOverride, lookVector);
}

Bullet* BattleManager::CreateBullet_WithOverrideData(std::string_view key,
                                                     std::shared_ptr<const Halvora::Statics::BulletData> overrideData,
                                                     const UnitStat& hostStatSnapshot, CharacterBase* hostUnit,
                                                     bool isCrit, Vec3 startPosOverride, Vec3 lookVector) {
    Bullet* bullet = BulletPool::Get_WithInit(key);
    if (!bullet)
        return nullptr;
    // Set before firing, and also when null, so that the bullet is fired with this call's choice.
    bullet->SetOverrideDate(std::move(overrideData));
    if (bullet->ResetAndFire(hostUnit, hostStatSnapshot, isCrit, startPosOverride, lookVector))
        return bullet;
    // A bullet that could not be fired is released here, since the caller gets null and has
    // nothing to give back.
    bullet->Release();
    return nullptr;
}

Effect* BattleManager::CreateEffect(std::string_view key, Vec3 startPosOverride, Vec3 lookVector, float scaleOverride) {
    return CreateEffect(key, nullptr, startPosOverride, lookVector, scaleOverride);
}

Effect* BattleManager::CreateEffect(std::string_view key, CharacterBase* hostUnit, Vec3 startPosOverride,
                                    Vec3 lookVector, float scaleOverride) {
    return Started(EffectPool::Get_WithInit(key), hostUnit, startPosOverride, lookVector, scaleOverride);
}

Effect* BattleManager::CreateEffect_FromResources(GameObject* origin, Vec3 startPosOverride, Vec3 lookVector,
                                                  float scaleOverride) {
    return Started(EffectPool::Get_FromResource(origin), nullptr, startPosOverride, lookVector, scaleOverride);
}

} // namespace Tavrel::ArcadeWorld::Battle
