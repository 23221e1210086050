/*
 * Describes a visual effect: where it is anchored, whether it follows its owner's attachment,
 * rotation and scale settings, and how long it lives. ParseJson sets the anchor enum from its
 * number. A row is shared, so a user that wants other values makes an explicit copy.
 */
#pragma once

#include <string>

#include "statics/data.h"
#include "statics/enums/unit_enums.h"
#include "statics/named_keys.h"

namespace Halvora::Statics {

// One visual effect, found by key.
struct EffectData : Data {
    static constexpr const char* TABLE_NAME = "EffectData";

    STATICS_NAMED_KEYS(Basic_FX, Hit_BasicEnemy, Hit_BasicBlood, Hit_SilverArrow, Hit_AssaultRifle, Hit_Bat, Hit_Bow,
                       Hit_Gun, FX_Bat_Bash, FX_Bat_Bash_Inv, FeatherExplosion, FX_DogDead, FX_Sword_Bash, FX_Burn,
                       FX_Sword_Bash_Vert, FX_Electric, FX_ThunderStrike, FX_Stun, FX_Point_Capture,
                       FX_MonsterBall_Fail, FX_Heal, FX_IceBall_Explosion, FX_FireBall_Explosion,
                       FX_SpiritArrow_Explosion, FX_Bluemon_Breath, FX_Bluemon_Breath_Hit, FX_IceBall_Explosion_2);

    int AnchorPoint = 0;
    bool IsAttach = false;
    bool IsInheriRotation = false;
    bool IsInheriScale = false;
    float LifeTime = 0;
    int PoolCapacity = 0;
    // Empty in a copy, so the template name must be read from the table's row.
    std::string Prefab;
    float ScaleMult = 0;

    Tavrel::E_AnchorPoint AnchorPoint_Enum{};

    EffectData() = default;
    // A copy for one user to change. Prefab, ScaleMult and AnchorPoint_Enum are left out.
    explicit EffectData(const EffectData& other);
    // A copy can be made only by construction; an existing effect cannot be overwritten with
    // another row.
    EffectData& operator=(const EffectData&) = delete;

    void ParseJson() override;
};
BOOST_DESCRIBE_STRUCT(EffectData, (Data),
                      (AnchorPoint, IsAttach, IsInheriRotation, IsInheriScale, LifeTime, PoolCapacity, Prefab,
                       ScaleMult, AnchorPoint_Enum))

} // namespace Halvora::Statics
