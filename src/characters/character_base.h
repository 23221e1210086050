#pragma once

#include "characters/atk_range_notifier.h"
#include "characters/battle_target.h"
#include "characters/hud/hud_owner.h"
#include "characters/interaction_reservations.h"
#include "characters/states/unit_state.h"
#include "characters/unit_stat.h"
#include "common/time/game_timer.h"

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class Animator;
class NavAgent;
class Rigidbody;
} // namespace Engine

namespace Tavrel::ArcadeWorld::Battle {
class Bullet;
class Effect;
} // namespace Tavrel::ArcadeWorld::Battle

namespace Tavrel::ArcadeWorld::ForCharacter {

class CharacterStateMachine;

// The base of every unit in the field: the hero, the allies and the monsters. Init sets a unit up once; after that it
// goes round from ResetAndAlive through Die and DeadDisappear, until Release. Each group of operations below has a
// source file of its own, character_base_<group>.cpp.
class CharacterBase : public Halvora::Util::BehaviourBase,
                      public IInteractableCharacter,
                      public IAtkRangeNotifyReceiver,
                      public IHUDOwner,
                      public IBattleTarget {
    DECLARE_COMPONENT(CharacterBase, Halvora::Util::BehaviourBase)

public:
    using UnitCallback = std::function<void(CharacterBase&)>;

    static constexpr float C_MOVESPEED_MULT = 0.1F;
    static constexpr float MOVE_STOP_DISTANCE = 0.2F; // squared
    static constexpr float TICK_BURINING_DAMAGE = 0.2F;
    static constexpr float STRIKE_REACH = 0.8F;
    static constexpr float MOVE_FADE_SECONDS = 0.02F;

    static constexpr int ANIM_LAYER_MOVE = 0;
    static constexpr int ANIM_LAYER_IDLEPOSE = 1;
    static constexpr int ANIM_LAYER_STATE = 2;
    static constexpr int ANIM_LAYER_MOVE_OVERRIDE = 3;

    static const int ANIM_HASH_IDLE, ANIM_HASH_MOVE, ANIM_HASH_ATTACK, ANIM_HASH_STANDUP, ANIM_HASH_CARRY,
        ANIM_HASH_DIE, ANIM_HASH_HANDCRAFTING, ANIM_HASH_NEGOTIATING, ANIM_HASH_AXECHOPPING, ANIM_HASH_PICKPICKING,
        ANIM_HASH_CATCHBALLTHROW_READY, ANIM_HASH_CATCHBALLTHROW, ANIM_HASH_BEING_CAPTURED;

    // The layers that stop a forced move; -1 until a unit has been set up.
    static inline int HASH_GroundLayer = -1;
    static inline int HASH_ObstacleLayer = -1;

    Event<int> OnDamagedEvent;   // the amount dealt
    Event<int, int> OnChangedHp; // hit points, and their maximum
    Event<E_Camp> OnCampChanged;
    Event<> OnEnterBattle;
    Event<> OnExitBattle;

    bool Invincible = false;

    CharacterBase();
    ~CharacterBase() override;

    // Life cycle.

    // Once. The unit is not yet alive afterwards.
    void Init(E_Camp camp, const UnitStat& originStat, UnitCallback onAlive = {}, UnitCallback onDead = {});
    // A zero vector faces +Z.
    void ResetAndAlive(Vec3 lookVector = VEC_ZERO);
    void Die();
    void DeadDisappear() { OnDeadDisappear(); }
    // Takes the unit out of play for good: nobody finds or targets it any more.
    void Release();
    // Sends the bullets and effects that hang below the unit back to their pools.
    void ReturnAttachments();
    // The living unit whose body this is, or null.
    static CharacterBase* Identify(const Collider* identifier);

    void Update() override;
    void OnDestroy() override;
    void Validate() const override;

    bool IsAlive() const override { return _isAlive; }
    void SetIsAlive(bool alive) { _isAlive = alive; }
    E_Camp Camp() const { return _camp; }
    void SetCamp(E_Camp camp);
    void AddOnCampChanged(std::function<void(E_Camp)> updateCampAction) override;

    // Parts and numbers.

    Transform& GetTransform() const override { return Component::GetTransform(); }
    Vec3 Position() const { return Component::GetTransform().Position(); }
    Collider* GetCollider() const override;
    CharacterSkin* Skin() const { return _skin; }
    CharacterBasicCompos* BasicCompos() const { return _basicCompos; }
    Engine::Animator* Animator() const;
    Transform* TF_Center() const;
    Vec3 GetWorldPos_ForHUDShow() const override;
    float ColRadius() const;
    float GetBattleRange() const override { return ColRadius(); }

    UnitStat& OriginStat() { return _originStat; }
    const UnitStat& OriginStat() const { return _originStat; }
    virtual UnitStat FinalStatSnapShot() const { return _originStat; }
    int MaxHp() const { return _originStat.MaxHp; }
    float MoveSpeed() const { return _originStat.MoveSpeed; }
    float AttackRange() const { return _originStat.AtkRange; }
    int AttackPower() const { return _originStat.Attack; }

    // States, animation and sound.

    // Unlike a change that a state asks for itself, this one runs _OnChangeState. No parameter means the unit.
    void ChangeState(E_UnitState key, Object* param = nullptr);
    // Back to Idle, if alive.
    void TerminateState();
    virtual void DoTimingEvent(int param);
    E_UnitState CurrentState() const;
    bool IsIdleState() const { return CurrentState() == E_UnitState::Idle; }
    bool IsAttackState() const { return CurrentState() == E_UnitState::Attack; }

    void PlayAnim(int stateHashName, int layer, float normalizedTime = 0);
    void PlayAnim_CrossFade_FixedTime(int stateHashName, int layer, float fixedTime);
    void PlaySound(std::string_view effectName);
    // Plays the name with "1" or "2" appended.
    void PlayRandomSound_4(std::string_view effectName);

    // Health.

    int Hp() const { return _hp; }
    // Clamps, and raises no event.
    void SetHp(int hp);
    float HpRate() const;
    void RefillFullHp();
    void Damaged(int amount, CharacterBase* attackerUnit, bool isCrit, bool isSubWeaponAttack);
    void Heal(int amount);
    void Heal(float amount) { Heal(static_cast<int>(amount)); }
    // No unit can be stunned.
    void Stun(float /*time*/) {}
    bool IsBurning() const { return _isBurning; }
    void SetIsBurning(bool burning);
    bool IsRetreatHealing() const { return _co_RetreatHeal.IsRunning(); }

    // Movement.

    virtual Vec3 LookVector() const { return _lookVector; }
    // Flattens and normalises it. A vertical or zero vector is ignored.
    virtual void SetLookVector(Vec3 value);
    void SetLookVectorRadian(float radian);
    Transform* LookingTargetTF() const { return _lookingTarget; }
    void SetLookingTargetTF(Transform* target) { _lookingTarget = target; }
    bool IsRotateHeadToTarget() const { return _isRotateHeadToTarget; }
    void SetIsRotateHeadToTarget(bool rotate) { _isRotateHeadToTarget = rotate; }
    // Does nothing without a looking target, or while the unit does not turn toward it.
    void FaceLookingTarget();

    virtual bool IsMoving() const { return _isMoving; }
    virtual void SetIsMoving(bool moving);
    bool IsBlockJoyStick() const { return _isBlockJoyStick || InAirborne(); }
    void SetIsBlockJoyStick(bool block) { _isBlockJoyStick = block; }
    Vec3 BirthPos() const { return _birthPos; }
    void SetBirthPos(Vec3 position) { _birthPos = position; }
    Vec3 WanderDestPos() const { return _wanderDestPos; }
    void SetWanderDestPos(Vec3 position) { _wanderDestPos = position; }

    // Walks toward the walkable point nearest to `destPos`; false when there is none, or it is where the unit stands.
    virtual bool Move_Agent(Vec3 destPos);
    virtual void ForceMove(Vec3 worldPos);
    virtual void ForceMove_LocalPos(Vec3 localPos);
    // Stops one body radius short of ground or an obstacle in the way.
    virtual void ForceMove_WithCheckObstacle(Vec3 worldPos);
    virtual void UpdateAgentSpeedFromOriginStat_MoveSpeed();
    virtual void UpdateAgentSpeedFromOriginStat_RetreatSpeed();
    virtual void OnChangedTimeScale(float timeScale);

    // The dead are only pushed by force.
    virtual void KnockBack(Vec3 dir, float pushAmount, float jumpAmount, bool isForce);
    void Airborne(float time, float jumpHeight, Vec3 destWorldPos, bool isForce);
    void StopAirborne() { _co_airborne.Stop(); }
    bool InAirborne() const { return _co_airborne.IsRunning(); }

    // Battle.

    void OnColliderEnterInAtkRange(Collider& other) override;
    void OnColliderExitInAtkRange(Collider& other) override;
    void Add_EnemyInAtkRangeCount(CharacterBase* opposite);
    void Remove_EnemyInAtkRangeCount(CharacterBase* opposite);
    bool HasEnemiesInAtkRange() const { return !_enemiesInAtkRange.empty(); }

    bool InBattle() const { return _inBattle; }
    // Ignored during a retreat. Otherwise the hooks and events run even when the value stays the same.
    void SetInBattle(bool inBattle);
    // By whether the range list has anyone on it. The fallen enter no battle.
    void EnterBattleIfOpposed();
    void LeaveBattleIfUnopposed();
    bool InRetreat() const { return _inRetreat; }
    void SetInRetreat(bool inRetreat) { _inRetreat = inRetreat; }
    bool NotAttack() const { return _notAttack; }
    void SetNotAttack(bool notAttack) { _notAttack = notAttack; }
    IBattleTarget* BattleTarget() const { return _battleTarget; }
    void SetBattleTarget(IBattleTarget* target) { _battleTarget = target; }

    virtual bool CheckBasicAttackAble() const;
    void DoBasicAttack();
    bool IsNextAttackIsCritical() const { return _isCrit_NextAttack; }
    void RecalculateNextAttackIsCritical();

    // A zero position starts the bullet at the anchor that its row names; a zero look vector leaves the aim to it.
    Battle::Bullet* CreateBullet(std::string_view name, Vec3 startPos = VEC_ZERO, Vec3 lookVectorOverride = VEC_ZERO);
    Battle::Effect* CreateEffect(std::string_view name);
    // Where a blow lands, just ahead of the unit.
    Vec3 StrikePoint() const { return Position() + _lookVector * STRIKE_REACH; }

    // Interaction.

    // Ignored in battle.
    void EnterInteractionPlace(E_InteractionType interactionType, Transform* interactionHostTF,
                               bool isSetLookingTarget) override;
    void ExitInteractionPlace(E_InteractionType interactionType, Transform* interactionHostTF) override;
    bool InInteraction() const { return !_harvastableObjectsInRange.IsEmpty(); }

protected:
    virtual void OnInit() {}
    virtual void OnRelease() {}
    virtual void OnAlive() {}
    virtual void OnBeforeDead() {}
    virtual void OnDead() {}
    virtual void OnDeadDisappear() {}
    virtual void _OnChangeState(E_UnitState /*key*/, Object* /*param*/) {}
    virtual void _OnTerminateState() {}

    virtual int DamageCalcFunc(int amount, bool isCrit) const;
    virtual void _OnDamaged(int /*amount*/, CharacterBase* /*attackerUnit*/, bool /*isCrit*/,
                            bool /*isSubWeaponAttack*/) {}
    virtual void OnHealed(int /*amount*/) {}
    virtual void BuningDamage_Tick();
    virtual void OnStartBurning() {}
    virtual void OnEndBurning() {}

    virtual void _OnEnterBattle() {}
    virtual void _OnExitBattle() {}
    virtual void OnAdd_EnemyInAtkRangeCount(CharacterBase* /*opposite*/) {}
    virtual void OnRemove_EnemyInAtkRangeCount(CharacterBase* /*opposite*/) {}

    CharacterStateMachine& StateMachine() const { return *_stateMachine; }
    // How a dead unit vanishes: its attachments go back to their pools and its object is switched off.
    void LeaveField();
    void SetAgentEnabled(bool enabled);

    Ref<CharacterSkin> _skin;
    Ref<CharacterBasicCompos> _basicCompos;
    Ref<SphereCollider> _col_push;
    Ref<Rigidbody> _rigid;
    Ref<NavAgent> _agent;

    UnitStat _originStat;
    bool _isMoving = false;
    RoutineHandle _co_RetreatHeal;

private:
    void InitParts();
    void InitTimers();
    void FollowTimeScale();
    void IgnoreTimeScale();
    void RegistIdentifier();
    void UnRegistIdentifier();
    Engine::Animator* RequireAnimator() const;

    void CreateBurnFlames();
    void ShowIgnition();

    void InitAgent();
    void ApplyAgentSpeed(float timeScale);
    void StopWhenArrived();
    void StopAgent();
    Routine Co_Airborne(float time, float jumpHeight, Vec3 destination);

    void ForgetFallenOpponents();
    void RenewContacts();

    void Init_IInteractableCharacter();
    void StartReservedInteraction();

    // The living units, by their body colliders.
    [[clang::no_destroy]] static inline std::map<const Collider*, Ref<CharacterBase>> _identifierDict;

    Ref<GameObject> _FX_Burn;
    Ref<GameObject> _deadFx;

    std::unique_ptr<CharacterStateMachine> _stateMachine;
    UnitCallback _onAlive;
    UnitCallback _onDead;
    E_Camp _camp = E_Camp::None;
    bool _isInit = false;
    bool _isAlive = false;
    Common::GameTimer _deadDisappearTimer;

    int _hp = 999;
    bool _isBurning = false;
    Common::GameTimer _burnDamageTimer;

    Vec3 _lookVector = VEC_FORWARD;
    Vec3 _birthPos = VEC_ZERO;
    Vec3 _wanderDestPos = VEC_ZERO;
    Ref<Transform> _lookingTarget;
    RoutineHandle _co_airborne;
    bool _isRotateHeadToTarget = true;
    bool _isBlockJoyStick = false;
    bool _usesRetreatSpeed = false;

    std::vector<Ref<CharacterBase>> _enemiesInAtkRange;
    Ref<IBattleTarget> _battleTarget;
    Common::GameTimer _basicAttackTimer;
    bool _inBattle = false;
    bool _inRetreat = false;
    bool _notAttack = false;
    bool _isCrit_NextAttack = false;

    InteractionReservations _harvastableObjectsInRange;
    std::map<E_InteractionType, E_UnitState> _interactionStateSet;
};

} // namespace Tavrel::ArcadeWorld::ForCharacter
