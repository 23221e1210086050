/*
 * Holds the level, respawn and capture settings of a spawn group, plus two switches for what is
 * shown. It has no enum columns and so no ParseJson of its own. Its own fields do not say which
 * monster the group spawns.
 */
#pragma once

#include "statics/data.h"
#include "statics/named_keys.h"

namespace Halvora::Statics {

// One spawn group of monsters, found by key: the name of its object in the scene.
struct EnemySpawnGroupData : Data {
    static constexpr const char* TABLE_NAME = "EnemySpawnGroupData";

    // These names cannot be built from EnemyData keys: the group is CH5_Spawn_Helldog_1 but the
    // monster CH5_HellDog, and CH_Spawn_CH_Dino repeats its prefix. Numbering varies as well, with
    // CH_Spawn_Lamb_1 and CH_Spawn_Lamb_2 but CH2_Spawn_Cactus and CH2_Spawn_Cactus_2. Copy a name
    // exactly as the scene object has it.
    STATICS_NAMED_KEYS(CH_Spawn_Lamb_1, CH_Spawn_Lamb_2, CH_Spawn_Chicken_1, CH_Spawn_Chicken_2, CH_Spawn_Rabbit,
                       CH_Spawn_Cat, CH_Spawn_Penguin_1, CH_Spawn_Penguin_2, CH1_Spawn_Slime_Elite,
                       CH_Spawn_YellowPanda, CH_Spawn_Fox, CH1_Spawn_Mushroom, CH2_Spawn_Spider, CH2_Spawn_Spider_Elite,
                       CH_Spawn_Stingray, CH_Spawn_Deer, CH_Spawn_CH_Dino, CH2_Spawn_Cactus, CH2_Spawn_Goblin,
                       CH2_Spawn_Golem_Elite, CH3_Spawn_Pumpkin, CH3_Spawn_Ghost, CH3_Spawn_Wood_Elite,
                       CH3_Spawn_Skeleton, CH3_Spawn_Skeleton_Elite, CH3_Spawn_Golem_Boss, CH2_Spawn_Spider_1,
                       CH2_Spawn_Spider_2, CH2_Spawn_Cactus_2, CH2_Spawn_Goblin_2, CH3_Spawn_Pumpkin_2,
                       CH3_Spawn_Ghost_2, CH3_Spawn_Skeleton_2, CH4_Spawn_Wolf_1, CH4_Spawn_Wolf_2,
                       CH4_Spawn_IceGoblin_1, CH4_Spawn_IceGoblin_2, CH4_Spawn_Skeleton_1, CH4_Spawn_Skeleton_2,
                       CH4_Spawn_SnowMan_Elite, CH4_Spawn_WolfMan_Elite, CH4_Spawn_IceSkeleton_Elite,
                       CH5_Spawn_Helldog_1, CH5_Spawn_Helldog_2, CH5_Spawn_Orc_1, CH5_Spawn_Orc_2,
                       CH5_Spawn_Devilknight_1, CH5_Spawn_Devilknight_2, CH5_Spawn_Helldog_Elite,
                       CH5_Spawn_SkullGoblin_Elite, CH5_Spawn_PigKing_Elite, CH5_Spawn_Devil_Boss, CH1_Spawn_Slime_1,
                       CH1_Spawn_Slime_2, CH_Spawn_Fox_2);

    int CaptureableEnemyCycle = 0;
    int EnemyLevel = 0;
    int MaxCaptureableEnemyCount = 0;
    float RespawnCoolTime = 0;
    bool ShowLvText = false;
    bool ShowRespawnCoolTime = false;
};
// Reflection reports the member names as spelled here, so renaming a field also changes the name
// that its users see.
BOOST_DESCRIBE_STRUCT(EnemySpawnGroupData, (Data),
                      (CaptureableEnemyCycle, EnemyLevel, MaxCaptureableEnemyCount, RespawnCoolTime, ShowLvText,
                       ShowRespawnCoolTime))

} // namespace Halvora::Statics
