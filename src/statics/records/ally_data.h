/*
 * Holds the static stats of an ally as plain fields that start at zero or empty. Rarity and
 * UnitSize exist twice, as the raw number and as an enum that ParseJson sets from it, so game code
 * can switch on the enum. Rows are handed out as const pointers, so users share them and cannot
 * change them.
 */
#pragma once

#include <string>
#include <vector>

#include "statics/data.h"
#include "statics/enums/rarity.h"
#include "statics/enums/unit_enums.h"
#include "statics/named_keys.h"

namespace Halvora::Statics {

// One kind of ally, found by id. Its key names its template.
struct AllyData : Data {
    static constexpr const char* TABLE_NAME = "AllyData";

    // Each name is an EnemyData key with P_ in front, as P_CH_Fox for CH_Fox. The rows themselves
    // are linked by id, through EnemyData::CatchAllyId.
    STATICS_NAMED_KEYS(P_CH_Lamb, P_CH_Chicken, P_CH_Rabbit, P_CH_Cat, P_CH1_Slime_Elite, P_CH_Penguin,
                       P_CH_YellowPanda, P_CH_Fox, P_CH1_Mushroom, P_CH2_Spider, P_CH_Stingray, P_CH_Deer,
                       P_CH2_Spider_Elite, P_CH_Dino, P_CH2_Cactus, P_CH2_Goblin, P_CH2_Golem_Elite, P_CH3_Pumpkin,
                       P_CH3_Ghost, P_CH3_Wood_Elite, P_CH3_Skeleton, P_CH3_Skeleton_Elite, P_CH3_Golem_Boss,
                       P_CH4_Wolf, P_CH4_IceGoblin, P_CH4_Skeleton, P_CH4_SnowMan_Elite, P_CH4_IceSkeleton_Elite,
                       P_CH4_WolfMan_Elite, P_CH5_HellDog, P_CH5_Orc, P_CH5_Devilknight, P_CH5_HellDog_Elite,
                       P_CH5_SkullGoblin_Elite, P_CH5_PigKing_Elite, P_CH5_Devil_Boss);

    int AttackPower = 0;
    int AttackPower_Growth = 0;
    float AttackRange = 0;
    float AttackSpeed = 0;
    float BattleDistance = 0;
    std::string IconSprite; // a sprite under "ArcadeWorld/EnemyFace/"
    int MaxHp = 0;
    float MoveSpeed = 0;
    std::string Name;
    int PoolCapacity = 0;
    int Rarity = 0;
    float RetreatSpeed = 0;
    float SightRange = 0;
    int UnitSize = 0;
    int UpgradeGroup = 0; // a group of UpgradeData rows
    std::string WhereLive;

    // These hold the zero enumerator until ParseJson has run.
    Tavrel::E_Rarity Rarity_Enum{};
    Tavrel::E_UnitSize UnitSize_Enum{};

    void ParseJson() override;

    // Null, with an error line, when there is no such row.
    static const AllyData* Get(int id);
    static std::vector<const AllyData*> GetAllData();
};
// Boost.Describe sees only the members listed here, so a new field must be added to this list too.
BOOST_DESCRIBE_STRUCT(AllyData, (Data),
                      (AttackPower, AttackPower_Growth, AttackRange, AttackSpeed, BattleDistance, IconSprite, MaxHp,
                       MoveSpeed, Name, PoolCapacity, Rarity, RetreatSpeed, SightRange, UnitSize, UpgradeGroup,
                       WhereLive, Rarity_Enum, UnitSize_Enum))

} // namespace Halvora::Statics
