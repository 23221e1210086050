/*
 * Runs a sub-weapon from set-up through aiming to the end of its strike. Init finds the weapon's
 * row, builds the row for its bullets and, for a flying weapon, starts the state machine and the
 * cool-down. Each frame then advances the cool-down, lets the current state act and looks for an
 * enemy; finding one fixes the place to strike and changes the state. Animation events go through
 * the same machine, and the finishing one drops the target. Update and those events do nothing for
 * a weapon that does not fly.
 */
#include "battle/sub_weapons/weapon.h"

#include "battle/battle_manager.h"
#include "battle/bullets/bullet.h"
#include "characters/player/player.h"
#include "common/pools/effect_pool.h"
#include "common/time/time_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/define_component.h"
#include "statics/records/weapon_data.h"
#include "statics/statics_helper.h"

namespace Tavrel::ArcadeWorld::Battle {

namespace {

constexpr float MAX_COOL_DOWN_STRETCH = 1.2F; // so that weapons of one speed drift apart
constexpr float STRIKE_DISTANCE = 0.5F;
// Squared, so a weapon counts as arrived within about 0.03 units.
constexpr float ARRIVAL_SQR_DISTANCE = 0.001F;
constexpr float SLIDE_RATE = 0.7F;
constexpr float TURN_LAG = 0.5F;

// The height difference is dropped, so the weapon turns about the vertical axis only and does not
// tip towards a taller or lower target.
Quat FacingOnGround(Vec3 from, Vec3 to) {
    return LookRotation({to.x - from.x, 0, to.z - from.z});
}

} // namespace

DEFINE_COMPONENT(Weapon, _animator, _bullet_Attack, _fx_Attack, _fx_Attack_Crit, _fx_PreAttack, _fx_Hit,
                 _bullet_Lifetime, _bullet_DamageMult, _bullet_Speed, _bullet_Count, _bullet_SpreadAngle,
                 _bullet_Penetration, _bullet_OnGround)

void Weapon::Init(int id_weapon, std::shared_ptr<const WeaponStatus> status, Player* hostPlayer, bool isFlyingWeapon) {
    if (_isInit)
        return;
    _data = Halvora::Statics::StaticsHelper::GetWeaponData(id_weapon);
    // Leaving before _isInit is set means that a later call with a valid row and status can still
    // succeed.
    if (!_data || !status)
        return;
    _status = std::move(status);
    _hostPlayer = hostPlayer;
    _isFlyingWeapon = isFlyingWeapon;
    // This reads _data and the bullet settings, so it has to follow the lookup above.
    _bulletRow = MakeBulletRow();
    // Made now, the pools of its effects do not stall the frame of its first strike.
    for (GameObject* effect : {FX_Attack(), FX_Attack_Crit(), FX_PreAttack()})
        EffectPool::Prepare(effect);
    if (isFlyingWeapon) {
        _stateMachine.Init(*this);
        ChangeState(E_WeaponState::Idle);
        // The stretch is drawn once per weapon: an AtkSpeed of 2 gives a first cool-down between
        // 0.5 and 0.6 seconds.
        _basicAttackTimer.StartTimer(1 / _data->AtkSpeed * Random::Range(1.0F, MAX_COOL_DOWN_STRETCH));
    }
    _isInit = true;
}

void Weapon::Update() {
    if (!_isFlyingWeapon)
        return;
    _basicAttackTimer.ElapsedTime(TimeManager::deltaTime());
    _stateMachine.Update();
    // Comes after the state update, so a weapon that becomes idle in this frame can attack in the
    // same frame.
    TryAttack();
}

bool Weapon::FliesOut() const {
    return _data && _data->MoveType_Enum == E_WeaponMoveType::MoveAndAttack;
}

float Weapon::MoveSpeed() const {
    return _hostPlayer ? _hostPlayer->MoveSpeed() : 0;
}

int Weapon::FinalAttackDamage() const {
    return _isInit ? _status->GetFinalAttackDamage(_data->Damage, _data->Damage_Growth) : 0;
}

void Weapon::SetTargetEnemy(CharacterBase* target) {
    _targetEnemy = target;
}

// Moves at constant speed and tests arrival after the step, so moveFinished can turn true in the
// very call that gets there.
void Weapon::MoveWithMoveSpeed(Vec3 destPos, bool& moveFinished, float speedMult) {
    const Vec3 next =
        MoveTowards(GetTransform().Position(), destPos, MoveSpeed() * speedMult * TimeManager::deltaTime());
    GetTransform().SetPosition(next);
    moveFinished = SqrLength(destPos - next) <= ARRIVAL_SQR_DISTANCE;
}

// Covers a share of the remaining distance, so it slows down as it nears the place: at speed 5 and
// a frame of 0.02 s the share is 0.07.
void Weapon::MoveTo_Sliding(Vec3 destPos) {
    const float share = SLIDE_RATE * TimeManager::deltaTime() * MoveSpeed();
    GetTransform().SetPosition(LerpUnclamped(GetTransform().Position(), destPos, share));
}

void Weapon::RotateTo_Sliding(Quat destRot, bool immediately) {
    const float shareLeft = immediately ? 0 : TimeManager::deltaTime() * TURN_LAG * MoveSpeed();
    GetTransform().SetRotation(Slerp(destRot, GetTransform().Rotation(), shareLeft));
}

bool Weapon::TryAttack() {
    // Init sets _hostPlayer only after it has found _data, so the host test also covers the use of
    // _data below.
    if (!_basicAttackTimer.TimeOver() || !IsIdle() || !_hostPlayer || !_hostPlayer->IsAlive())
        return false;
    // Range is measured from the hero, not from the weapon, while the strike itself is aimed from
    // where the weapon is. When nobody is found the cool-down is not restarted, so the search is
    // repeated on the next Update.
    CharacterBase* target =
        BattleManager::GetNearestEnemy_NotPickSameEnemy(_hostPlayer->Position(), nullptr, _data->AtkRange);
    if (target)
        Attack(GetTransform().Position(), *target);
    return target != nullptr;
}

void Weapon::Attack(Vec3 startPos, CharacterBase& target) {
    // Aiming comes first, so that the new state starts with its target, place and facing already
    // set.
    AimAt(startPos, target);
    ChangeState(E_WeaponState::GoingAttack);
    _basicAttackTimer.ReStartTimer();
}

void Weapon::AimAt(Vec3 startPos, CharacterBase& target) {
    _targetEnemy = &target;
    // Stops half a unit short of the target on the near side: from x = 0 to a target at x = 3, the
    // strike is at x = 2.5. The height is then replaced by the ring's.
    _attackPos = target.Position() - Normalized(target.Position() - startPos) * STRIKE_DISTANCE;
    _attackPos.y = WEAPON_HEIGHT;
    _attackQuaternion = FacingOnGround(startPos, target.Position());
}

bool Weapon::TrackTarget() {
    if (_targetEnemy)
        _attackQuaternion = FacingOnGround(GetTransform().Position(), _targetEnemy->Position());
    return _targetEnemy != nullptr;
}

void Weapon::PlayAnim(std::string_view state) {
    if (_animator)
        _animator->Play(state);
}

// The machine is set up for flying weapons only; without this test, a clip on any other weapon
// would make it log a missing state.
void Weapon::DoTimingEvent(int param) {
    if (_isFlyingWeapon)
        _stateMachine.DoTimingEvent(param);
}

void Weapon::ShowEffectEvent(int param) {
    if (_isFlyingWeapon)
        _stateMachine.ShowEffectEvent(param);
}

void Weapon::AttackFinished() {
    if (!_isFlyingWeapon)
        return;
    // The state is told while the target is still set; the target is cleared only afterwards.
    _stateMachine.DoAttackFinishedEvent();
    _targetEnemy = nullptr;
}

void Weapon::Validate() const {
    if (!_bullet_Attack)
        ReportProblem("_bullet_Attack is not set");
    // Each missing state gets its own report, so a weapon with no animator yields three.
    for (const char* state : {"Idle", "Ready", "Attack"})
        if (!_animator || !_animator->HasState(Engine::Animator::Hash(state)))
            ReportProblem(fmt::format("_animator has no state \"{}\"", state));
}

} // namespace Tavrel::ArcadeWorld::Battle
