/*
 * Sets up a monster from its table row and runs its everyday life: birth, wandering, sleeping far
 * from the view, and its HUD. OnInit finds the row by the object's name and prepares states,
 * timers and drops; OnAlive then readies it for a life. Update first settles whether the monster
 * sleeps, then runs the shared unit logic, then checks for retreat, and last advances the timers,
 * whose alarms start wandering, the search for enemies and a retreat. Table values are read
 * through Row, which covers for a missing row.
 */
#include "characters/enemies/enemy.h"

#include "characters/character_basic_compos.h"
#include "characters/character_skin.h"
#include "characters/enemies/enemy_states.h"
#include "characters/enemies/silver_ring_set.h"
#include "characters/hud/enemy_hud_canvas.h"
#include "characters/states/character_state_machine.h"
#include "common/extensions/vectors.h"
#include "common/time/time_manager.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/define_component.h"
#include "statics/records/remote_config.h"
#include "statics/statics_helper.h"
#include "world/world_manager.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

using Halvora::Statics::EnemyData;
using Halvora::Statics::RemoteConfig;

namespace {

constexpr std::string_view CLONE_SUFFIX = "(Clone)";

// Stands in for a row that is missing.
EnemyData HarmlessRow() {
    EnemyData row;
    row.MaxHp = 1;
    row.AttackSpeed = 1;
    row.DropItemType_Enum = row.DropItemType2_Enum = E_StackableItemType::Unknown;
    return row;
}

Vec3 RandomOffset(float reach) {
    return {Random::Range(-reach, reach), 0, Random::Range(-reach, reach)};
}

// A point at (3, 0, 0) with radius 2 round the origin becomes (2, 0, 0). A point equal to the
// centre fails the test, so a zero vector is never normalized.
Vec3 KeptWithin(Vec3 point, Vec3 centre, float radius) {
    return SqrLength(point - centre) > radius * radius ? centre + Normalized(point - centre) * radius : point;
}

} // namespace

DEFINE_COMPONENT(Enemy, _silverRingSet)

float Enemy::ANGRY_DURATION_TIME() {
    return RemoteConfig::GetFloat(RemoteConfig::Enemy_AngryDurationTime);
}

float Enemy::WANDER_CYCLE_TIME() {
    return RemoteConfig::GetFloat(RemoteConfig::Enemy_WanderCycleTime);
}

float Enemy::RETREAT_DISTANCE() {
    return RemoteConfig::GetFloat(RemoteConfig::Enemy_RetreatDistance);
}

const EnemyData& Enemy::Row() const {
    static const EnemyData harmless = HarmlessRow();
    return _data ? *_data : harmless;
}

void Enemy::Validate() const {
    SkillUnit::Validate();
    if (!_silverRingSet)
        ReportProblem("needs a ring set");
}

void Enemy::OnInit() {
    std::string_view key = GetGameObject().Name();
    // A pooled "Slime(Clone)" looks up "Slime"; a name without the suffix marks a monster placed
    // in the scene.
    _isFieldEnemy = !key.ends_with(CLONE_SUFFIX);
    if (_isFieldEnemy)
        SetBirthPos(Position());
    else
        key.remove_suffix(CLONE_SUFFIX.size());
    _data = Halvora::Statics::StaticsHelper::GetEnemyData(key);

    RegistStates();
    SetNotAttack(Row().BattleAttitude_Enum == E_BattleAttitude::Flee);
    ApplyRow(Row());

    // The angry time is read once here, while the wander time is read afresh for each cycle.
    _angryTimer.SetAlarmTime(ANGRY_DURATION_TIME());
    _angryTimer.AddAlarmListener(this, &Enemy::CheckEnemyInSight);
    _wanderingTimer.AddAlarmListener(this, &Enemy::Wandering);
    StartWanderCycle();
    _retreatWaitTimer_NonElite.AddAlarmListener(this, &Enemy::Retreat_NonElite);

    ParentSpawnGroupPos = Position();
    _dropItemList = {{DropItemType(), DropItemAmount()}, {DropItemType2(), DropItemAmount2()}};
}

void Enemy::RegistStates() {
    CharacterStateMachine& machine = StateMachine();
    machine.RemapStateSet<State_Idle_Enemy>();
    machine.RemapStateSet<State_Attack_Enemy>();
    machine.AddStateSet<State_Wandering>();
    machine.AddStateSet<State_Retreat>();
    machine.AddStateSet<State_AttackReady_Enemy>();
    machine.AddStateSet<State_BeingCaptured_Enemy>();
}

void Enemy::OnAlive() {
    // Nothing of the last life carries over, not even the sleep in which a capture may have ended it.
    ForgetAttack();
    _angryTimer.Stop();
    SetIsUnitDisables(false);

    SetIsStunAfterDead(true);
    if (Transform* hip = _skin ? _skin->TF_HipTransform() : nullptr)
        hip->SetLocalScale(VEC_ONE);
    ShowSilverRing(0);
    if (!BorrowEnemyHud())
        return;

    _capture_RemainTime = RemoteConfig::GetInt(RemoteConfig::Enemy_CapturableNum);
    // A spawned monster gets its agent back when its group places it.
    SetAgentEnabled(false);
    SetAgentEnabled(_isFieldEnemy);
    // A monster facing exactly forward gets a random level heading. One already turned keeps its
    // own.
    if (Common::Exrensions::MagnitudeIsShorterThan(LookVector() - VEC_FORWARD, 1e-5F))
        SetLookVector(RandomOffset(1));
}

void Enemy::Update() {
    // The check runs even for a sleeping monster, as it is also what wakes it.
    if (CheckUnitDisabled())
        return;
    SkillUnit::Update();
    // Read after the shared update, so that a change made there counts at once.
    if (!IsAlive() || InRetreat())
        return;
    if (!NotAttack() && InBattle() && IsOutRetreatRange())
        return IsElite() ? Retreat_Elite() : Retreat_NonElite();

    const float deltaTime = TimeManager::deltaTime();
    _angryTimer.ElapsedTime(deltaTime);
    _retreatWaitTimer_NonElite.ElapsedTime(deltaTime);
    // InRetreat is asked again, as the alarm just above calls Retreat_NonElite.
    if (!InBattle() && !InRetreat())
        _wanderingTimer.ElapsedTime(deltaTime);
}

bool Enemy::CheckUnitDisabled() {
    // From the camera to the middle of the ground that it sees.
    constexpr float VIEW_CENTRE_AHEAD = 18;
    if (_isFieldEnemy) {
        SetIsUnitDisables(false);
        return false;
    }
    const Camera* camera = WorldManager::MainCamera();
    if (!camera)
        return false;

    const Vec3 eye = camera->GetTransform().Position();
    // With the camera at x 0, z 0 the centre is z 18: a monster at z 40 is 22 away and stays
    // awake, one at z 42 is 24 away, past 23, and sleeps.
    const Vec3 viewCentre{eye.x, 0, eye.z + VIEW_CENTRE_AHEAD};
    SetIsUnitDisables(SqrLength(Position() - viewCentre) > UNIT_DISABLE_DISTANCE_SQR);
    return _isUnitDisabled;
}

void Enemy::SetIsUnitDisables(bool disabled) {
    // Update asks on each frame, so an unchanged answer must not switch the agent and the collider
    // again.
    if (disabled == _isUnitDisabled)
        return;
    if (_skin)
        _skin->SetObjectActive(!disabled);
    if (_basicCompos)
        _basicCompos->SetObjectActive(!disabled);
    if (_col_push)
        _col_push->SetEnabled(!disabled);
    SetAgentEnabled(!disabled);
    _isUnitDisabled = disabled;
}

void Enemy::StartWanderCycle() {
    constexpr float SHORTEST_SHARE = 0.7F;
    // A cycle of 10 gives 7 to 10, so monsters born together drift apart.
    _wanderingTimer.StartTimer(WANDER_CYCLE_TIME() * Random::Range(SHORTEST_SHARE, 1.0F));
}

void Enemy::Wandering() {
    if (_isFieldEnemy)
        return;
    StartWanderCycle();
    // Set before the state changes, so that the state can find its destination.
    SetWanderDestPos(FindNextWanderingPosInBirthRadius());
    ChangeState(E_UnitState::Wandering);
}

Vec3 Enemy::FindNextWanderingPosInBirthRadius() const {
    // Say home is (0, 0, 0) with radius 2 and the monster stands at (10, 0, 0). The first limit
    // yields a point within 2 of home, and the second cuts the way to it down to 2, so a monster
    // far from home walks back in steps.
    const Vec3 candidate = KeptWithin(Position() + RandomOffset(WANDER_AMOUNT), ParentSpawnGroupPos, WanderRadius);
    return KeptWithin(candidate, Position(), WANDER_AMOUNT);
}

bool Enemy::BorrowEnemyHud() {
    BorrowHud(IsElite() ? E_CharacterHUDType::Enemy_Elite : E_CharacterHUDType::Enemy);
    auto* hud = dynamic_cast<EnemyHUDCanvas*>(_hud.Get());
    if (!hud) {
        // The HUD goes back, so that one of the wrong kind does not stay attached.
        ReturnHud();
        Log::Error("[Enemy - OnAlive] 받아온 Hud를 EnemyHUDCanvas로 캐스팅실패하였음!");
        return false;
    }
    hud->SetDropList(_dropItemList);
    return true;
}

EnemyHUDCanvas* Enemy::HUD() const {
    auto* hud = dynamic_cast<EnemyHUDCanvas*>(_hud.Get());
    if (!hud)
        Log::Warning("[Enemy - HUD] HUD가 null 인데 반환하였음!");
    return hud;
}

void Enemy::SetHUD(EnemyHUDCanvas* hud) {
    _hud = hud;
}

void Enemy::ShowLvText(int level) {
    constexpr float NO_TIME_LIMIT = -1;
    if (EnemyHUDCanvas* hud = HUD())
        hud->ShowLvText(level, NO_TIME_LIMIT);
}

void Enemy::HideLvText() {
    if (EnemyHUDCanvas* hud = HUD())
        hud->HideLvText();
}

void Enemy::ShowBurningIcon(bool burning) {
    // Reads _hud directly, as HUD() would log a warning when burning ends without one.
    if (IsAlive() && _hud)
        _hud->SetIsShowBurningIcon(burning);
}

void Enemy::ShowSilverRing(int count) {
    if (_silverRingSet)
        _silverRingSet->ShowRing(count);
    else
        Log::Error("[Enemy] SilverRingSet 이 없습니다! : {}", GetGameObject().Name());
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
