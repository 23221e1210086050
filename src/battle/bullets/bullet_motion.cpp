/*
 * Moves a fired bullet and runs its life timer. At firing, Init_SetTarget and then
 * Init_SetFireData settle the target, both end points, the facing and the duration. From then on
 * Update steps the bullet by its fire type and advances the timer. A bow shot takes its place on
 * the arc from that same timer, so a longer duration means a slower flight, while a straight shot
 * moves by speed and frame time.
 */
#include "battle/bullets/bullet.h"

#include "battle/battle_manager.h"
#include "characters/player/player.h"
#include "common/so_config_data.h"
#include "common/time/time_manager.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "statics/records/bullet_data.h"
#include "world/world_manager.h"

namespace Tavrel::ArcadeWorld::Battle {

namespace {

// Compared with a squared distance, so it stands for 0.01 units.
constexpr float HOMING_ARRIVAL_SQR_DISTANCE = 0.0001F;
constexpr float UNAIMED_BOW_SHOT_REACH = 4;

// Searches from the host, not from the bullet. Unknown means no target and stays silent, while a
// value outside the listed cases leaves the switch and logs an error.
CharacterBase* FindTarget(E_AimingTargetType aiming, CharacterBase& host) {
    switch (aiming) {
    case E_AimingTargetType::Oppo_Nearest:
        return BattleManager::GetUnit_NearestOpposite(&host);
    case E_AimingTargetType::Oppo_Farest:
        return BattleManager::GetUnit_FarthestOpposite(&host);
    case E_AimingTargetType::Enemy_Nearest:
        return BattleManager::GetNearestEnemy(host.Position(), &host);
    case E_AimingTargetType::Enemy_Farest:
        return BattleManager::GetFarthestEnemy(host.Position(), &host);
    case E_AimingTargetType::Player:
        return BattleManager::Player();
    case E_AimingTargetType::Unknown:
        return nullptr;
    }
    Log::Error("[Bullet - Init_SetTarget] 타겟이 지정되지 않았습니다. {0}", "");
    return nullptr;
}

} // namespace

void Bullet::Init_SetTarget() {
    const CharacterBase* target = FindTarget(Data().AimingTargetType_Enum, *_hostUnit);
    _aimingTargetTrans = target ? &target->GetTransform() : nullptr;
}

void Bullet::Init_SetFireData() {
    const BulletData& data = Data();
    _startPosInFired = GetTransform().Position();
    // Where the target stood at firing. A bow shot that does not home still lands here after the
    // target has moved on.
    _targetPosInFired = _aimingTargetTrans ? _aimingTargetTrans->Position() : VEC_ZERO;

    switch (data.FireType_Enum) {
    case E_Bullet_FireType::JustStay:
    case E_Bullet_FireType::Straight:
        _lookDirection = GetTransform().Forward();
        _finishLifeDuration = data.LifeTime;
        break;
    case E_Bullet_FireType::Bowshot:
    case E_Bullet_FireType::Bowshot_FixedTime:
        // Without an aim the shot lands ahead at height zero: from (1, 2, 0) with heading (0, 0,
        // 1) it ends at (1, 0, 4).
        if (!IsGiven(_targetPosInFired)) {
            _targetPosInFired = _startPosInFired + LookVector() * UNAIMED_BOW_SHOT_REACH;
            _targetPosInFired.y = 0;
        }
        _lookDirection = GetTransform().Up();
        // Without a speed the distance gives no flight time, so the row's life time stands in.
        _finishLifeDuration = data.FireType_Enum == E_Bullet_FireType::Bowshot && data.Speed > 0
                                  ? glm::distance(_startPosInFired, _targetPosInFired) / data.Speed
                                  : data.LifeTime;
        break;
    default:
        Log::Error("[Bullet.Init_SetFireData] 지원하지 않는 _fireType 입니다. : {0}", EnumName(data.FireType_Enum));
    }
    _lifeTimeTimer.StartTimer(_finishLifeDuration);
}

void Bullet::Update() {
    if (!_isAlive)
        return;
    const float deltaTime = TimeManager::deltaTime();
    switch (Data().FireType_Enum) {
    case E_Bullet_FireType::JustStay:
        break;
    case E_Bullet_FireType::Straight:
        StepStraight(deltaTime);
        break;
    case E_Bullet_FireType::Bowshot:
    case E_Bullet_FireType::Bowshot_FixedTime:
        StepBowShot(deltaTime);
        break;
    default:
        Log::Error("[Bullet.Update] 지원하지 않는 _fireType 입니다. : {0}", EnumName(Data().FireType_Enum));
    }
    // Advanced after the step, so a bow shot is placed by the time reached in the previous frame.
    _lifeTimeTimer.ElapsedTime(deltaTime);
}

void Bullet::StepStraight(float deltaTime) {
    Transform& transform = GetTransform();
    const Vec3 position = transform.Position();
    // Homing leaves _velocity untouched, so a bullet whose target is gone goes on with the
    // velocity it was fired with. SetLookVector flattens only the facing; the movement keeps its
    // vertical part.
    if (!Data().IsHoming || !_aimingTargetTrans) {
        transform.SetPosition(position + _velocity * deltaTime);
        SetLookVector(_velocity);
        return;
    }

    const Vec3 target = _aimingTargetTrans->Position();
    // Reaching the target's position ends the bullet even if no contact was reported.
    if (SqrLength(target - position) < HOMING_ARRIVAL_SQR_DISTANCE) {
        transform.SetPosition(target);
        Die();
        return;
    }
    SetLookVector(target - position);
    // Stops at the target instead of overshooting: at Speed 10 and a frame of 0.02 seconds the
    // step is 0.2, so a target 0.1 away is reached exactly, and the next update ends the bullet.
    transform.SetPosition(MoveTowards(position, target, Data().Speed * deltaTime));
}

void Bullet::StepBowShot(float deltaTime) {
    const SO_ConfigData& config = WorldManager::SO_Config();
    // A duration of zero counts as a finished flight, which avoids dividing by zero.
    const float rate = _finishLifeDuration > 0 ? _lifeTimeTimer.Time() / _finishLifeDuration : 1;
    // Worked out from the start point each time, not from the last position, so errors do not add
    // up and a homing end point may move during the flight.
    Vec3 next = Lerp(_startPosInFired, BowShotEnd(), config.BowShot_MoveCurve.Evaluate(rate));
    next.y += config.BowShot_JumpCurve.Evaluate(rate) * _bowShotHeight;

    Transform& transform = GetTransform();
    // Needs the old position to get the direction of travel, so it must run before SetPosition. At
    // a smoothing of 20 and a frame of 0.02 seconds, the facing covers 0.4 of the remaining
    // difference.
    _lookDirection = Lerp(_lookDirection, Normalized(next - transform.Position()), _lookRotSmooth * deltaTime);
    transform.SetPosition(next);
    if (IsGiven(_lookDirection))
        transform.SetForward(_lookDirection);
}

Vec3 Bullet::BowShotEnd() const {
    // Only a homing shot follows the target as it moves; the others keep the end point settled at
    // firing.
    if (!Data().IsHoming)
        return _targetPosInFired;
    return _aimingTargetTrans ? _aimingTargetTrans->Position()
                              : _startPosInFired + VEC_FORWARD * UNAIMED_BOW_SHOT_REACH;
}

} // namespace Tavrel::ArcadeWorld::Battle
