/*
 * Moves a monster in and out of battle and sends it home. Opponents entering or leaving attack
 * range change its mind only once the anger timer has run out, whereas a hit from a known attacker
 * puts it into battle at once and restarts that timer. Entering battle picks the nearest opponent
 * and ends a retreat heal; a retreat stops the timer, leaves battle and then changes state.
 */
#include "characters/enemies/enemy.h"

#include "battle/battle_manager.h"
#include "characters/enemies/enemy_spawn_group.h"
#include "characters/player/player.h"
#include "common/time/time_manager.h"
#include "engine/core/log.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

void Enemy::OnAdd_EnemyInAtkRangeCount(CharacterBase* /*opposite*/) {
    if (_angryTimer.TimeOver() && HostileWhenSight())
        EnterBattleIfOpposed();
}

void Enemy::OnRemove_EnemyInAtkRangeCount(CharacterBase* /*opposite*/) {
    if (_angryTimer.TimeOver())
        LeaveBattleIfUnopposed();
}

void Enemy::_OnDamaged(int amount, CharacterBase* attackerUnit, bool isCrit, bool isSubWeaponAttack) {
    ShowHit(amount, isCrit, isSubWeaponAttack);
    if (attackerUnit)
        StartAngryAt(attackerUnit);
    CreateEffect("Hit_BasicEnemy");
    CreateEffect("Hit_BasicBlood");
}

void Enemy::OnHealed(int /*amount*/) {
    if (IsAlive())
        ShowHpBar();
}

void Enemy::StartAngryAt(CharacterBase* /*targetUnit*/) {
    SetInBattle(true);
    _angryTimer.ReStartTimer();
    _retreatWaitTimer_NonElite.Stop();
}

void Enemy::CheckEnemyInSight() {
    // Unlike the range callback, this asks to leave battle even while the anger timer runs.
    LeaveBattleIfUnopposed();
    if (HasEnemiesInAtkRange() && HostileWhenSight())
        _angryTimer.ReStartTimer();
}

void Enemy::_OnEnterBattle() {
    if (IsElite() && HostEnemySpawnGroup)
        HostEnemySpawnGroup->ShowRetreatRange();
    // The heal loop ends by itself only at death or full HP, so without this a monster would go on
    // healing through the fight.
    StopRetreatHeal();
    RefreshBattleTarget();
}

void Enemy::_OnExitBattle() {
    if (IsElite() && HostEnemySpawnGroup)
        HostEnemySpawnGroup->HideRetreatRange();
}

void Enemy::RefreshBattleTarget() {
    CharacterBase* nearest = BattleManager::GetUnit_NearestOpposite(this);
    SetBattleTarget(nearest);
    // With no opponent left the battle target becomes null, but the monster keeps the looking
    // target it had.
    if (nearest)
        SetLookingTargetTF(&nearest->GetTransform());
}

void Enemy::_OnChangeState(E_UnitState key, Object* /*param*/) {
    // When Wandering gives way to Idle, _enteredState becomes Idle and _leftState becomes
    // Wandering, which _OnTerminateState reads.
    _leftState = std::exchange(_enteredState, key);
}

void Enemy::_OnTerminateState() {
    ForgetAttack();
    // The end of a stroll is no reason for a peaceful monster to pick a fight.
    if (!NotAttack() && (HostileWhenSight() || _leftState != E_UnitState::Wandering))
        EnterBattleIfOpposed();
}

bool Enemy::IsEnemyInBattleDistance() const {
    const Transform* target = LookingTargetTF();
    const Player* player = BattleManager::Player();
    if (!target || !player)
        return false;
    const float reach = player->ColRadius() + ColRadius() + Row().BattleDistance;
    return SqrLength(target->Position() - Position()) <= reach * reach;
}

void Enemy::KnockBack(Vec3 dir, float pushAmount, float jumpAmount, bool isForce) {
    if (!IsElite())
        SkillUnit::KnockBack(dir, pushAmount, jumpAmount, isForce);
}

bool Enemy::IsOutRetreatRange() const {
    const float leash = RETREAT_DISTANCE();
    return SqrDistanceFromParentSpawnGroupPoint() > leash * leash;
}

void Enemy::Retreat_Elite() {
    RunHome();
}

void Enemy::Retreat_NonElite() {
    Log::Info("Retreat!! {}", GetGameObject().Name());
    RunHome();
    StartRetreatHeal();
}

void Enemy::RunHome() {
    _angryTimer.Stop();
    if (InBattle())
        SetInBattle(false);
    ChangeState(E_UnitState::Retreat);
}

void Enemy::StartRetreatHeal() {
    // Two routines at once would heal twice as fast.
    StopRetreatHeal();
    _co_RetreatHeal = StartRoutine(Co_RetreatHeal());
}

Routine Enemy::Co_RetreatHeal() {
    constexpr float SHARE_PER_SECOND = 0.3F;
    while (IsAlive() && Hp() < MaxHp()) {
        // With 200 MaxHp a frame of 0.02 s asks for 1.2; with 50 the share is 0.3, so the floor of
        // 1 applies, and it applies per frame.
        Heal(std::max(1.0F, TimeManager::deltaTime() * static_cast<float>(MaxHp()) * SHARE_PER_SECOND));
        co_await NextFrame();
    }
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
