/*
 * Takes a monster from its last blow to its return to the pool, or through a capture by the
 * monster ball. OnBeforeDead turns and pushes it; OnDead pays out drops, experience and kill
 * counts and tells the listeners. BeginCaptured spends one capture chance, and the attempt ends
 * with CaptureSuccessed or CaptureReleased, both of which need the BeingCaptured state. The ball
 * stays stored until the outcome is settled.
 */
#include "characters/enemies/enemy.h"

#include "characters/character_skin.h"
#include "characters/hud/character_hud_base.h"
#include "common/account/user_data_manager.h"
#include "common/haptic_util.h"
#include "common/so_config_data.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "guidance/global_event_manager.h"
#include "progression/allies/ally_manager.h"
#include "world/items/stackable_item_helper.h"
#include "world/world_manager.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

void Enemy::SetIsStunAfterDead(bool stun) {
    _isStunAfterDead = stun;
    if (Engine::Animator* animator = Animator())
        animator->SetBool("StunAfterDead", stun);
}

void Enemy::OnBeforeDead() {
    constexpr float PUSH = 1.5F;
    if (const Transform* target = LookingTargetTF())
        SetLookVector(target->Position() - Position());
    // The look vector points at the target by now, if there is one, so its negative throws the
    // body away from it. Elites ignore the push, forced or not.
    KnockBack(-LookVector(), PUSH, 0, true);
}

void Enemy::OnDead() {
    SpitOutStackableItem();
    HideHpBar();
    OnEnemyDeadEvent.Raise(*this);
    UserDataManager::AddExp(DropAccountExpAmount());
    HapticUtil::Haptic(HapticType::LightImpact);
    // Cleared only after the event, so that its listeners can still reach the group through the
    // monster.
    HostEnemySpawnGroup = nullptr;
    if (_skin)
        _skin->SetBaseColorToAllRenderers(WorldManager::SO_Config().Enemy_Dead_Material_Color);
    CountKill();
}

void Enemy::SpitOutStackableItem() const {
    if (DropItemType() != E_StackableItemType::Unknown)
        StackableItemHelper::SpitOutFromHarvestableObject(DropItemType(), DropItemAmount(), DropItemPieceCount(),
                                                          Position());
    if (DropItemType2() != E_StackableItemType::Unknown)
        StackableItemHelper::SpitOutFromHarvestableObject(DropItemType2(), DropItemAmount2(), DropItemPieceCount2(),
                                                          Position());
}

void Enemy::CountKill() const {
    GlobalEventManager::AddEventCount(E_GlobalEventType::Kill, 1, 0);
    GlobalEventManager::AddEventCount(E_GlobalEventType::Kill_SpecificEnemy, 1, Row().id);
    if (IsElite())
        GlobalEventManager::AddEventCount(E_GlobalEventType::Kill_Elite, 1, 0);
}

void Enemy::OnDeadDisappear() {
    ReturnHud();
    LeaveField();
    if (Halvora::Util::IPoolBase* pool = OwnPool())
        pool->Return(this);
}

Transform* Enemy::TF_CapturedMonsterBall() const {
    return _capturedMonsterBall ? &_capturedMonsterBall->TF_BallCenter() : nullptr;
}

void Enemy::BeginCaptured(IMonsterBall* monsterBall) {
    if (!monsterBall)
        return Log::Error("[Enemy - BeginCaptured] monsterBall 이 null 입니다!");
    if (_capture_RemainTime <= 0)
        return;
    _capturedMonsterBall = monsterBall;
    StopAirborne();
    // The level would hang over the ball.
    if (_hud)
        _hud->HideAll();
    ChangeState(E_UnitState::BeingCaptured);
    // The chance is spent at the start of an attempt. With 2 chances the first attempt leaves 1,
    // so a release lays the monster down again; the second leaves 0, and a release makes it
    // disappear.
    --_capture_RemainTime;
}

void Enemy::CaptureSuccessed() {
    if (!RequireBeingCaptured("captureSucceed"))
        return;
    OnDeadDisappear();
    _capturedMonsterBall = nullptr;
    AllyManager::AcquireAlly(Row().CatchAllyId, true);
}

void Enemy::CaptureReleased() {
    if (!RequireBeingCaptured("captureReleased"))
        return;
    if (_capture_RemainTime > 0) {
        ChangeState(E_UnitState::Die);
        PlayAnim(ANIM_HASH_DIE, ANIM_LAYER_STATE, 1);
    } else {
        OnDeadDisappear();
    }
    // Cleared only after the state change, as the routine started on leaving for Die asks for the
    // ball's position.
    _capturedMonsterBall = nullptr;
}

// An outcome reported in any state but BeingCaptured is logged and refused, which leaves the
// monster, its chances and its ball as they were.
bool Enemy::RequireBeingCaptured(std::string_view outcome) const {
    if (CurrentState() == E_UnitState::BeingCaptured)
        return true;
    Log::Error("enemy의 상태가 capture가 아닌데 {}가 불림 {}", outcome, GetGameObject().Name());
    return false;
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
