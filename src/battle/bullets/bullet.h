#pragma once

#include "battle/battle_object.h"
#include "characters/camp.h"
#include "characters/unit_stat.h"

#include <memory>
#include <vector>

namespace Tavrel::ArcadeWorld::Battle {

// Every attack in the game: a projectile, a melee hit box, a harvest stroke, an orbiting sword or the monster ball,
// told apart only by their rows in the bullet table. BattleManager fires one; it hits each unit of its target side at
// most once, and dies on its first hit unless it penetrates. It may outlive the unit that fired it.
class Bullet final : public BattleObject {
    DECLARE_COMPONENT(Bullet, Halvora::Util::BehaviourBase)

public:
    using BulletData = Halvora::Statics::BulletData;

    // Raised with its position. The listeners last for one firing.
    Event<Vec3> OnDeadEvent;

    bool IsCatchBall = false;       // set by the throw, and never cleared
    bool IsSubWeaponBullet = false; // cleared at each firing, for the caller to set afterwards
    bool IsBasicAttackBullet = false;

    // Once. The row must outlast the bullet.
    void Init(const BulletData& data);
    // Returns it to its pool without a death.
    void Release();

    // Aims at the camp opposite the host's. False, with an error line, without a host.
    bool ResetAndFire(CharacterBase* hostUnit, const UnitStat& hostUnitStatSnapShot, bool isCrit,
                      Vec3 startPosOverride = VEC_ZERO, Vec3 lookVectorOverride = VEC_ZERO, float scaleOverride = 1);
    bool ResetAndFire(CharacterBase* hostUnit, const UnitStat& hostUnitStatSnapShot, E_Camp targetCamp, bool isCrit,
                      Vec3 startPosOverride, Vec3 lookVectorOverride, float scaleOverride);
    void Die() override;

    // At the bullet's own place, heading and scale, unless told otherwise.
    Effect* CreateEffect(std::string_view effectKey, Vec3 startPos = VEC_ZERO, Vec3 lookVectorOverride = VEC_ZERO);
    // Bullets cannot fire bullets: this only logs.
    Bullet* CreateBullet(std::string_view bulletID);

    // The replacement row while there is one, else its own.
    const BulletData& Data() const { return _overrideData ? *_overrideData : *_data; }
    // Replaces the row until the bullet dies.
    void SetOverrideDate(std::shared_ptr<const BulletData> data) { _overrideData = std::move(data); }
    const UnitStat& StatSnapshot() const { return _statSnapshot; }
    bool IsCrit() const { return _isCrit; }
    void SetIsCrit(bool isCrit) { _isCrit = isCrit; }
    // Flattens it.
    void SetLookVector(Vec3 lookVector) { Face({lookVector.x, 0, lookVector.z}); }

    std::string_view GetObjectPoolKey() const override;
    void OnReturn() override { _overrideData = nullptr; }

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void Validate() const override;

private:
    void JoinTargetLayer();
    void AnnounceFiring();

    // bullet_motion.cpp
    void Init_SetTarget();
    void Init_SetFireData();
    void StepStraight(float deltaTime);
    void StepBowShot(float deltaTime);
    Vec3 BowShotEnd() const;

    // bullet_hits.cpp
    bool CanHit(CharacterBase& unit) const;
    void DamageHit(CharacterBase& unit);
    void HealHit(CharacterBase& unit);
    void ApplyImpact(CharacterBase& unit);
    void TryCapture(CharacterBase& unit);

    Ref<Collider> _col;
    float _bowShotHeight = 5;
    float _lookRotSmooth = 20; // a second

    const BulletData* _data = nullptr;
    std::shared_ptr<const BulletData> _overrideData;

    UnitStat _statSnapshot;
    E_Camp _hostCamp = E_Camp::None;
    E_Camp _targetCamp = E_Camp::None;
    bool _isCrit = false;
    std::vector<Ref<CharacterBase>> _hitUnits;

    Ref<Transform> _aimingTargetTrans;
    Vec3 _velocity = VEC_ZERO;
    Vec3 _startPosInFired = VEC_ZERO;
    Vec3 _targetPosInFired = VEC_ZERO;
    Vec3 _lookDirection = VEC_ZERO; // the eased facing of a bow shot
    float _finishLifeDuration = 5;

    [[maybe_unused]] Ref<CharacterBase> _hostAimingTarget;
    [[maybe_unused]] bool _isShakeCamera = false;
};

} // namespace Tavrel::ArcadeWorld::Battle
