/*
 * Holds the static stats, temperament and drops of a monster. Two drop slots stand side by side,
 * each with its own type, amount and piece count, the second marked by a trailing 2. ParseJson
 * pairs the types of both slots and the battle attitude with enums. A capture leads from here to
 * an ally row through CatchAllyId.
 */
#pragma once

#include <string>

#include "statics/data.h"
#include "statics/enums/stackable_item_type.h"
#include "statics/enums/unit_enums.h"
#include "statics/named_keys.h"

namespace Halvora::Statics {

// One kind of monster, found by key. The key also names its template.
struct EnemyData : Data {
    static constexpr const char* TABLE_NAME = "EnemyData";

    // The ally keys in AllyData repeat these names with P_ in front, in the same order, so a new
    // monster that can become an ally has a counterpart there.
    STATICS_NAMED_KEYS(CH_Lamb, CH_Chicken, CH_Rabbit, CH_Cat, CH1_Slime_Elite, CH_Penguin, CH_YellowPanda, CH_Fox,
                       CH1_Mushroom, CH2_Spider, CH_Stingray, CH_Deer, CH2_Spider_Elite, CH_Dino, CH2_Cactus,
                       CH2_Goblin, CH2_Golem_Elite, CH3_Pumpkin, CH3_Ghost, CH3_Wood_Elite, CH3_Skeleton,
                       CH3_Skeleton_Elite, CH3_Golem_Boss, CH4_Wolf, CH4_IceGoblin, CH4_Skeleton, CH4_SnowMan_Elite,
                       CH4_IceSkeleton_Elite, CH4_WolfMan_Elite, CH5_HellDog, CH5_Orc, CH5_Devilknight,
                       CH5_HellDog_Elite, CH5_SkullGoblin_Elite, CH5_PigKing_Elite, CH5_Devil_Boss);

    int AttackPower = 0;
    float AttackRange = 0;
    float AttackSpeed = 0;
    int BattleAttitude = 0;
    float BattleDistance = 0;
    int CaptureHuddlePower = 0;
    // A plain number that ParseJson does not check. AllyData::Get returns null and writes an error
    // line if no ally has this id.
    int CatchAllyId = 0; // the AllyData id gained by capturing it
    int DropAccountExpAmount = 0;
    int DropItemAmount = 0;
    int DropItemAmount2 = 0;
    int DropItemPieceCount = 0;
    int DropItemPieceCount2 = 0;
    // Belongs with DropItemAmount and DropItemPieceCount; DropItemType2 belongs with the two
    // fields that end in 2.
    int DropItemType = 0;
    int DropItemType2 = 0;
    bool HostileWhenSight = false;
    bool IsElite = false;
    bool IsLegendary = false;
    int MaxHp = 0;
    float MoveSpeed = 0;
    std::string Name;
    int PoolCapacity = 0;
    float RetreatSpeed = 0;
    float SightRange = 0;
    int ThemeId = 0;

    Tavrel::E_BattleAttitude BattleAttitude_Enum{};
    Tavrel::E_StackableItemType DropItemType_Enum{};
    Tavrel::E_StackableItemType DropItemType2_Enum{};

    void ParseJson() override;
};
BOOST_DESCRIBE_STRUCT(EnemyData, (Data),
                      (AttackPower, AttackRange, AttackSpeed, BattleAttitude, BattleDistance, CaptureHuddlePower,
                       CatchAllyId, DropAccountExpAmount, DropItemAmount, DropItemAmount2, DropItemPieceCount,
                       DropItemPieceCount2, DropItemType, DropItemType2, HostileWhenSight, IsElite, IsLegendary, MaxHp,
                       MoveSpeed, Name, PoolCapacity, RetreatSpeed, SightRange, ThemeId, BattleAttitude_Enum,
                       DropItemType_Enum, DropItemType2_Enum))

} // namespace Halvora::Statics
