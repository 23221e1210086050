/*
 * Carries a unit through its life: Init wires up the parts, numbers and timers, ResetAndAlive
 * starts a life, Die ends it, and Release takes the unit out of service so that Init may run
 * again. While the unit lives, Update drives the arrival check, the state machine, the attack and
 * burn timers and reserved work; once it has fallen, Update only counts down to its disappearance.
 * The static dictionary from body collider to unit follows the same cycle: ResetAndAlive adds the
 * entry, and Die, Release and OnDestroy take it out.
 */
#include "characters/character_base.h"

#include "battle/battle_manager.h"
#include "characters/character_basic_compos.h"
#include "characters/character_skin.h"
#include "characters/states/character_state_machine.h"
#include "characters/unit_attachment.h"
#include "common/is_given.h"
#include "common/time/time_manager.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/define_component.h"
#include "statics/records/remote_config.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

using Halvora::Statics::RemoteConfig;

DEFINE_COMPONENT(CharacterBase, _skin, _basicCompos, _col_push, _rigid, _agent, _deadFx)

CharacterBase::CharacterBase() : _stateMachine(std::make_unique<CharacterStateMachine>()) {}

CharacterBase::~CharacterBase() {
    BattleManager::ForgetUnit(*this);
}

// The order matters: InitAgent reads the speeds and RefillFullHp the maximum from _originStat, so
// the stats are copied first. The callbacks are stored but not called here. A second call does
// nothing until Release clears _isInit.
void CharacterBase::Init(E_Camp camp, const UnitStat& originStat, UnitCallback onAlive, UnitCallback onDead) {
    if (_isInit)
        return;

    HASH_GroundLayer = Layers::IndexOf("Ground");
    HASH_ObstacleLayer = Layers::IndexOf("Obstacle");
    InitParts();
    SetCamp(camp);
    _originStat = originStat;
    InitAgent();
    RefillFullHp();
    _onAlive = std::move(onAlive);
    _onDead = std::move(onDead);
    if (_skin) {
        _skin->SetObjectActive(true);
        _skin->ResetAll();
    }
    InitTimers();
    RecalculateNextAttackIsCritical();
    _stateMachine->Init(*this);
    Init_IInteractableCharacter();
    OnInit();
    _isInit = true;
}

void CharacterBase::InitParts() {
    if (_skin)
        _skin->Init(*this);
    else
        Log::Error("Skin 이 Null 입니다! 유닛이름={}", GetGameObject().Name());

    CreateBurnFlames();

    if (_basicCompos)
        _basicCompos->Init(*this);
    else
        Log::Error("BasicCompos 가 Null 입니다! 유닛이름={}", GetGameObject().Name());
}

void CharacterBase::InitTimers() {
    _basicAttackTimer.StartTimer(_originStat.AtkCoolTime());

    // Release allows another Init, so the old listeners go first; otherwise one alarm could deal
    // the burn damage twice.
    _burnDamageTimer.RemoveAllAlarmListener();
    _burnDamageTimer.AddAlarmListener(this, &CharacterBase::BuningDamage_Tick);
    _burnDamageTimer.SetRepeat(true);

    _deadDisappearTimer.RemoveAllAlarmListener();
    _deadDisappearTimer.AddAlarmListener(this, &CharacterBase::DeadDisappear);
    _deadDisappearTimer.SetAlarmTime(RemoteConfig::GetFloat(RemoteConfig::Enemy_DeadDisappear_WaitTime));
}

void CharacterBase::ResetAndAlive(Vec3 lookVector) {
    if (_isAlive) {
        Log::Error("아직 살아있는 유닛을 ResetAndAlive 하려 합니다 : {}", GetGameObject().Name());
        return;
    }

    SetLookVector(IsGiven(lookVector) ? lookVector : VEC_FORWARD);
    GetTransform().SetLocalScale(VEC_ONE);
    _isAlive = true;
    _isMoving = false;
    SetIsBurning(false);
    StopAirborne();
    if (_basicCompos && _basicCompos->ShadowManager())
        _basicCompos->ShadowManager()->SetVisible_Shadow(true);
    // While the object is still switched off this only empties the range list; a unit revived
    // where it lies also has its colliders switched off and on.
    RenewContacts();
    SetInBattle(false);
    ChangeState(E_UnitState::Idle);
    RefillFullHp();
    _basicAttackTimer.StartTimer(_originStat.AtkCoolTime());
    SetObjectActive(true);
    if (_skin)
        _skin->ResetAll();
    RegistIdentifier();
    FollowTimeScale();

    OnAlive();
    if (_onAlive)
        _onAlive(*this);
}

void CharacterBase::Die() {
    if (!_isAlive) {
        Log::Error("이미 죽은 유닛을 Die 하려 합니다 : {}", GetGameObject().Name());
        return;
    }

    // OnBeforeDead and the battle exit still see a living unit; by the time of the state change
    // IsAlive is false.
    OnBeforeDead();
    SetInBattle(false);
    _isAlive = false;
    StopAgent();
    SetIsBurning(false);
    ChangeState(E_UnitState::Die);
    UnRegistIdentifier();
    if (_deadFx)
        BattleManager::CreateEffect_FromResources(_deadFx, Position());
    _deadDisappearTimer.ReStartTimer();

    OnDead();
    if (_onDead)
        _onDead(*this);
}

void CharacterBase::LeaveField() {
    IgnoreTimeScale();
    ReturnAttachments();
    SetObjectActive(false);
}

void CharacterBase::Release() {
    _isInit = false;
    IgnoreTimeScale();
    UnRegistIdentifier();
    _deadDisappearTimer.Stop();
    // A unit released alive still reports its end to _onDead, but without Die's hooks, effect or
    // state change. The flag is cleared before the call, so the callback sees a dead unit and a
    // second Release does not report again.
    if (std::exchange(_isAlive, false) && _onDead)
        _onDead(*this);
    ReturnAttachments();
    OnRelease();
}

void CharacterBase::ReturnAttachments() {
    for (IUnitAttachment* attachment : GetGameObject().GetComponentsInChildren<IUnitAttachment>(true))
        attachment->OnHostLeaving();
}

void CharacterBase::Update() {
    const float deltaTime = TimeManager::deltaTime();
    if (!_isAlive) {
        // Being captured holds the countdown where it is, so the body does not vanish halfway
        // through.
        if (CurrentState() != E_UnitState::BeingCaptured)
            _deadDisappearTimer.ElapsedTime(deltaTime);
        return;
    }

    StopWhenArrived();
    _stateMachine->Update();
    _basicAttackTimer.ElapsedTime(deltaTime);
    // A burn tick can end in Die, so the steps below may run on a unit that has just fallen.
    _burnDamageTimer.ElapsedTime(deltaTime);
    ForgetFallenOpponents();
    StartReservedInteraction();
}

void CharacterBase::OnDestroy() {
    UnRegistIdentifier();
}

void CharacterBase::Validate() const {
    if (!_skin || !_basicCompos || !_col_push || !_agent)
        ReportProblem("needs a skin, its basic components, a body collider and an agent");
}

// A fallen unit goes on listening until it leaves the field, or its fall would stay slow after a slow motion.
void CharacterBase::FollowTimeScale() {
    // Unsubscribing first keeps a unit that is revived without having left the field from being
    // subscribed twice.
    IgnoreTimeScale();
    TimeManager::AddOnTimeScaleChangedEvent(this, &CharacterBase::OnChangedTimeScale);
    // Applies the present scale at once, since changes made while the unit was not listening
    // passed it by.
    OnChangedTimeScale(TimeManager::TimeScale());
}

void CharacterBase::IgnoreTimeScale() {
    TimeManager::RemoveOnTimeScaleChangedEvent(this, &CharacterBase::OnChangedTimeScale);
}

CharacterBase* CharacterBase::Identify(const Collider* identifier) {
    const auto found = _identifierDict.find(identifier);
    return found == _identifierDict.end() ? nullptr : found->second.Get();
}

void CharacterBase::RegistIdentifier() {
    if (_col_push)
        _identifierDict[GetCollider()] = this;
}

void CharacterBase::UnRegistIdentifier() {
    _identifierDict.erase(GetCollider());
}

void CharacterBase::SetCamp(E_Camp camp) {
    // The new camp is stored before the event, so listeners that read Camp() already see it. Going
    // from Enemy to Ally raises Ally once; setting Ally again raises nothing.
    if (std::exchange(_camp, camp) != camp)
        OnCampChanged.Raise(camp);
}

void CharacterBase::AddOnCampChanged(std::function<void(E_Camp)> updateCampAction) {
    OnCampChanged.Add(this, std::move(updateCampAction));
}

Collider* CharacterBase::GetCollider() const {
    return _col_push.Get();
}

float CharacterBase::ColRadius() const {
    return _col_push ? _col_push->Radius() : 0;
}

Animator* CharacterBase::Animator() const {
    return _skin ? _skin->Anim() : nullptr;
}

Transform* CharacterBase::TF_Center() const {
    return _skin ? _skin->TF_Center() : nullptr;
}

Vec3 CharacterBase::GetWorldPos_ForHUDShow() const {
    const Transform* overHead = _skin ? _skin->TF_OverHead() : nullptr;
    return overHead ? overHead->Position() : Position();
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
