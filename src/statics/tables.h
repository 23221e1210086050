#pragma once

#include <boost/mp11/list.hpp>

#include "statics/records/ability_level_up_cost_info.h"
#include "statics/records/ability_list_element_info.h"
#include "statics/records/ally_battle_skill_data.h"
#include "statics/records/ally_data.h"
#include "statics/records/ally_slot_unlock_cost_data.h"
#include "statics/records/building_data.h"
#include "statics/records/bullet_data.h"
#include "statics/records/chest_data.h"
#include "statics/records/chest_slot_unlock_cost_data.h"
#include "statics/records/chest_spawner_data.h"
#include "statics/records/effect_data.h"
#include "statics/records/enemy_data.h"
#include "statics/records/enemy_spawn_group_data.h"
#include "statics/records/gacha_reward_data.h"
#include "statics/records/level_up_data_exp.h"
#include "statics/records/npc_data.h"
#include "statics/records/quest_data.h"
#include "statics/records/remote_config.h"
#include "statics/records/sound_data.h"
#include "statics/records/stage_data.h"
#include "statics/records/sub_weapon_unlock_cost_data.h"
#include "statics/records/upgrade_data.h"
#include "statics/records/weapon_data.h"

namespace Halvora::Statics {

// The record type of every table that the game loads.
using Tables =
    boost::mp11::mp_list<AbilityLevelUpCostInfo, AbilityListElementInfo, AllyBattleSkillData, AllyData,
                         AllySlotUnlockCostData, BuildingData, BulletData, ChestData, ChestSlotUnlockCostData,
                         ChestSpawnerData, EffectData, EnemyData, EnemySpawnGroupData, GachaRewardData, LevelUpData_Exp,
                         NpcData, QuestData, RemoteConfig, SoundData, StageData, SubWeaponUnlockCostData, UpgradeData,
                         WeaponData>;

} // namespace Halvora::Statics
