/*
 * Describes how a bullet aims, flies, hits and ends, with its effects and sounds given by name.
 * Four settings are stored as numbers and again as enums, which ParseJson sets. Unlike the plain
 * records, a row can be copied on purpose, so that one user can alter its own bullet while the
 * shared row stays as it is.
 */
#pragma once

#include <string>

#include "statics/data.h"
#include "statics/enums/bullet_enums.h"
#include "statics/enums/unit_enums.h"
#include "statics/named_keys.h"

namespace Halvora::Statics {

// One kind of bullet, found by key. Every attack in the game is a bullet.
struct BulletData : Data {
    static constexpr const char* TABLE_NAME = "BulletData";

    STATICS_NAMED_KEYS(Basic_Bullet, BasicMelee_HitBox, Harvest_Chop, Harvest_Pick, Sword_Bash, Sword_Bash_Fire,
                       SilverArrow_Fire, Punch_HitBox, Bat_Bash_HitBox, Bat_Bash_HitBox_Inv, SilverArrow, Bullet,
                       Bullet_AR, Dagger_Bash_Vert, Morningstar_Bash_Vert, Sword_Bash_Vert, Wand_Bash_Vert, SpinSword_1,
                       SpinSword_2, SpinSword_3, Goopy_BasicAttack, MonsterBall, IceBall_Penguin, FireBall_Fox,
                       SpiritArrow_Deer, Bluemon_Breath_HitBox, IceBall_Fox);

    int AimingTargetType = 0;
    int AnchorPoint = 0;
    float DamageMult = 0;
    // Names another row of this same table. ParseJson looks only at the enum columns, so a key
    // without a row is not noticed there.
    std::string DeadBullet; // a bullet key
    int FireType = 0;
    bool Haptic = false;
    std::string HitBullet; // a bullet key
    std::string HitFx;     // an effect key
    std::string HitSfx;    // sound names
    bool IsAttach = false;
    bool IsCircularKnockBack = false;
    bool IsGround = false;
    bool IsHealBullet = false;
    bool IsHoming = false;
    bool IsInheriRotation = false;
    bool IsInheriScale = false;
    float KnockBack = 0;
    float KnockBackJumpAmount = 0;
    float LifeTime = 0;
    bool Penetration = false;
    int PoolCapacity = 0;
    std::string Prefab;
    float ScaleMult = 0;
    float Speed = 0;
    std::string StartFx;
    std::string StartSfx;
    float Stun = 0;
    int TargetCamp = 0;

    // A change to one of the raw numbers after ParseJson does not reach its enum; set both when
    // altering a copy.
    Tavrel::E_AimingTargetType AimingTargetType_Enum{};
    Tavrel::E_AnchorPoint AnchorPoint_Enum{};
    Tavrel::E_Bullet_FireType FireType_Enum{};
    Tavrel::E_TargetCamp TargetCamp_Enum{};

    // Needed because declaring the copy constructor removes the implicit default one.
    BulletData() = default;
    // A copy for one user to change. Prefab and Haptic are left out.
    explicit BulletData(const BulletData& other);
    // Together with the explicit constructor this stops silent copies: BulletData b = row; does
    // not compile, BulletData b(row); does.
    BulletData& operator=(const BulletData&) = delete;

    void ParseJson() override;
};
// Lists Haptic and Prefab as well, although the copy constructor skips them.
BOOST_DESCRIBE_STRUCT(BulletData, (Data),
                      (AimingTargetType, AnchorPoint, DamageMult, DeadBullet, FireType, Haptic, HitBullet, HitFx,
                       HitSfx, IsAttach, IsCircularKnockBack, IsGround, IsHealBullet, IsHoming, IsInheriRotation,
                       IsInheriScale, KnockBack, KnockBackJumpAmount, LifeTime, Penetration, PoolCapacity, Prefab,
                       ScaleMult, Speed, StartFx, StartSfx, Stun, TargetCamp, AimingTargetType_Enum, AnchorPoint_Enum,
                       FireType_Enum, TargetCamp_Enum))

} // namespace Halvora::Statics
