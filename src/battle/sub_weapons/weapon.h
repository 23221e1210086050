#pragma once

#include "battle/battle_fwd.h"
#include "battle/sub_weapons/weapon_state_machine.h"
#include "characters/unit_fwd.h"
#include "common/time/game_timer.h"
#include "foundation/behaviour_base.h"
#include "save_data/status/weapon_status.h"

#include <memory>

namespace Engine {
class Animator;
}
namespace Halvora::Statics {
struct WeaponData;
}

namespace Tavrel::ArcadeWorld::Battle {

// The model of a sub-weapon. A flying one hovers at the place in the ring that WeaponSlotManager gives it and attacks
// by itself whenever its cool-down is over and an enemy is in range of the hero. Until Init it does nothing.
class Weapon final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(Weapon, Halvora::Util::BehaviourBase)

public:
    static constexpr float WEAPON_HEIGHT = 1.0F;

    // Once; without a row or a status it stays inert.
    void Init(int id_weapon, std::shared_ptr<const WeaponStatus> status, Player* hostPlayer, bool isFlyingWeapon);

    bool IsInit() const { return _isInit; }
    bool IsFlyingWeapon() const { return _isFlyingWeapon; }
    bool IsIdle() const { return _stateMachine.CurrentStateKey() == E_WeaponState::Idle; }
    // Goes to its target, rather than shooting from the ring.
    bool FliesOut() const;
    const Halvora::Statics::WeaponData* Data() const { return _data; }
    const WeaponStatus* Status() const { return _status.get(); }
    Player* HostPlayer() const { return _hostPlayer; }
    // The hero's, here taken as units a second.
    float MoveSpeed() const;
    int FinalAttackDamage() const;

    Engine::Animator* Animator() const { return _animator; }
    Bullet* Bullet_Attack() const { return _bullet_Attack; }
    GameObject* FX_Attack() const { return _fx_Attack; }
    GameObject* FX_Attack_Crit() const { return _fx_Attack_Crit; }
    GameObject* FX_PreAttack() const { return _fx_PreAttack; }
    GameObject* FX_Hit() const { return _fx_Hit; }
    float Bullet_Lifetime() const { return _bullet_Lifetime; }
    float Bullet_DamageMult() const { return _bullet_DamageMult; }
    float Bullet_Speed() const { return _bullet_Speed; }
    int Bullet_Count() const { return _bullet_Count; }
    float Bullet_SpreadAngle() const { return _bullet_SpreadAngle; }
    bool Bullet_Penetration() const { return _bullet_Penetration; }
    bool Bullet_OnGround() const { return _bullet_OnGround; }

    // Its place and facing in the ring.
    Vec3 AnchorPos() const { return _anchorPos; }
    void SetAnchorPos(Vec3 position) { _anchorPos = position; }
    Quat AnchorQuaternion() const { return _anchorQuaternion; }
    void SetAnchorQuaternion(Quat rotation) { _anchorQuaternion = rotation; }
    // Where it strikes, and facing which way.
    Vec3 AttackPos() const { return _attackPos; }
    void SetAttackPos(Vec3 position) { _attackPos = position; }
    Quat AttackQuaternion() const { return _attackQuaternion; }
    void SetAttackQuaternion(Quat rotation) { _attackQuaternion = rotation; }
    CharacterBase* TargetEnemy() const { return _targetEnemy; }
    void SetTargetEnemy(CharacterBase* target);

    // Movement.

    void MoveWithMoveSpeed(Vec3 destPos, bool& moveFinished, float speedMult = 1);
    void MoveTo_Sliding(Vec3 destPos);
    void RotateTo_Sliding(Quat destRot, bool immediately = false);

    // Attacking.

    bool TryAttack();
    void Attack(Vec3 startPos, CharacterBase& target);
    // Makes it the target, and works out the attack's place and facing.
    void AimAt(Vec3 startPos, CharacterBase& target);
    // Keeps the attack's facing on the target; false without one.
    bool TrackTarget();
    void FireWeaponAttackBullet();
    void CreatePreFX();

    // States and animation.

    void ChangeState(E_WeaponState state) { _stateMachine.ChangeState(state, this); }
    void PlayAnim(std::string_view state);
    void DoTimingEvent(int param);
    void ShowEffectEvent(int param);
    void AttackFinished();

    void Update() override;
    void Validate() const override;

private:
    // weapon_firing.cpp
    Vec3 HandPosition() const;
    Vec3 FireDirection(Vec3 firePos) const;
    std::shared_ptr<const Halvora::Statics::BulletData> MakeBulletRow() const;
    void FireVolley(Vec3 firePos, Vec3 direction, bool isCrit);

    Ref<Engine::Animator> _animator;
    Ref<Bullet> _bullet_Attack; // a template, named after its row
    Ref<GameObject> _fx_Attack;
    Ref<GameObject> _fx_Attack_Crit;
    Ref<GameObject> _fx_PreAttack;
    Ref<GameObject> _fx_Hit; // a template, named after its row
    float _bullet_Lifetime = 0.2F;
    float _bullet_DamageMult = 1;
    float _bullet_Speed = 0; // 0 makes a standing hit box
    int _bullet_Count = 1;
    float _bullet_SpreadAngle = 0; // between neighbours
    bool _bullet_Penetration = false;
    bool _bullet_OnGround = false;

    bool _isInit = false;
    bool _isFlyingWeapon = false;
    const Halvora::Statics::WeaponData* _data = nullptr;
    std::shared_ptr<const WeaponStatus> _status;
    std::shared_ptr<const Halvora::Statics::BulletData> _bulletRow; // shared with bullets, which may outlast the weapon
    Ref<Player> _hostPlayer;
    Ref<CharacterBase> _targetEnemy;
    GameTimer _basicAttackTimer;
    WeaponStateMachine _stateMachine;
    Vec3 _anchorPos;
    Quat _anchorQuaternion;
    Vec3 _attackPos;
    Quat _attackQuaternion;
};

} // namespace Tavrel::ArcadeWorld::Battle

namespace Tavrel {
using ArcadeWorld::Battle::Weapon;
} // namespace Tavrel
