/*
 * Copies a bullet row member by member and converts its four enum columns. The copy takes the
 * converted enums along, so it needs no ParseJson call of its own.
 */
#include "statics/records/bullet_data.h"

#include "statics/enum_column.h"

namespace Halvora::Statics {

// The list is kept by hand: a field added to the struct but not here compiles, yet has its header
// default in every copy, as Haptic is false and Prefab is empty. Without Data(other) the base part
// would be default-constructed and the copy would lose the row's id.
BulletData::BulletData(const BulletData& other)
    : Data(other),
      AimingTargetType(other.AimingTargetType),
      AnchorPoint(other.AnchorPoint),
      DamageMult(other.DamageMult),
      DeadBullet(other.DeadBullet),
      FireType(other.FireType),
      HitBullet(other.HitBullet),
      HitFx(other.HitFx),
      HitSfx(other.HitSfx),
      IsAttach(other.IsAttach),
      IsCircularKnockBack(other.IsCircularKnockBack),
      IsGround(other.IsGround),
      IsHealBullet(other.IsHealBullet),
      IsHoming(other.IsHoming),
      IsInheriRotation(other.IsInheriRotation),
      IsInheriScale(other.IsInheriScale),
      KnockBack(other.KnockBack),
      KnockBackJumpAmount(other.KnockBackJumpAmount),
      LifeTime(other.LifeTime),
      Penetration(other.Penetration),
      PoolCapacity(other.PoolCapacity),
      ScaleMult(other.ScaleMult),
      Speed(other.Speed),
      StartFx(other.StartFx),
      StartSfx(other.StartSfx),
      Stun(other.Stun),
      TargetCamp(other.TargetCamp),
      AimingTargetType_Enum(other.AimingTargetType_Enum),
      AnchorPoint_Enum(other.AnchorPoint_Enum),
      FireType_Enum(other.FireType_Enum),
      TargetCamp_Enum(other.TargetCamp_Enum) {}

void BulletData::ParseJson() {
    // The quoted name is the column; the number and its enum follow.
    ParseEnumColumn(*this, "FireType", FireType, FireType_Enum);
    ParseEnumColumn(*this, "TargetCamp", TargetCamp, TargetCamp_Enum);
    ParseEnumColumn(*this, "AimingTargetType", AimingTargetType, AimingTargetType_Enum);
    ParseEnumColumn(*this, "AnchorPoint", AnchorPoint, AnchorPoint_Enum);
}

} // namespace Halvora::Statics
