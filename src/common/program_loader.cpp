/*
 * Brings the game's shared state up in three stages: save records, then object pools, then
 * managers. Co_Load runs them in that order and remembers that it is done, so a later call ends at
 * once. Within the record and manager stages, the order of the type lists is the order of
 * execution.
 */
#include "common/program_loader.h"

#include "battle/battle_manager.h"
#include "battle/capture/capture_monster_manager.h"
#include "battle/cargo/cargo_manager.h"
#include "common/account/ability_manager.h"
#include "common/account/user_data_manager.h"
#include "common/damage_numbers/dmg_font_manager.h"
#include "common/pools/bullet_pool.h"
#include "common/pools/effect_pool.h"
#include "common/pools/enemy_pool.h"
#include "common/sound/sound_manager.h"
#include "guidance/global_event_manager.h"
#include "guidance/quests/quest_manager.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "progression/allies/ally_manager.h"
#include "progression/cards/gacha_helper.h"
#include "progression/chests/chest_manager.h"
#include "progression/weapons/weapon_manager.h"
#include "save_data/records/save_data_ability.h"
#include "save_data/records/save_data_account.h"
#include "save_data/records/save_data_ally.h"
#include "save_data/records/save_data_building.h"
#include "save_data/records/save_data_cargo.h"
#include "save_data/records/save_data_chest.h"
#include "save_data/records/save_data_event.h"
#include "save_data/records/save_data_monster_ball.h"
#include "save_data/records/save_data_on_boarding.h"
#include "save_data/records/save_data_quest.h"
#include "save_data/records/save_data_weapon.h"
#include "save_data/records/save_data_world.h"
#include "statics/records/upgrade_data.h"
#include "world/buildings/building_manager.h"
#include "world/world_manager.h"

namespace Tavrel::Common {
namespace {

// One at a time: a record's constructor may read those before it.
template <class... Records>
void RegisterInOrder() {
    (SaveDataManager::TryRegistData(std::make_unique<Records>()), ...);
}

// The comma fold runs from left to right, so the template arguments give the start-up order.
// TryInit returns nothing: a manager whose OnInit fails does not stop those after it.
template <class... Managers>
void InitInOrder() {
    (Managers::TryInit(), ...);
}

} // namespace

Routine ProgramLoader::Co_Load() {
    if (_isLoaded)
        co_return;
    LoadDatas();
    LoadPools();
    InitSingletons();
    // Set before the wait, so a second Co_Load begun during that frame does not load again. The
    // stages themselves run without suspending, which puts their whole cost into one frame.
    _isLoaded = true;
    co_await NextFrame();
}

void ProgramLoader::LoadDatas() {
    RegisterInOrder<SaveData_Account, SaveData_Weapon, SaveData_Building, SaveData_World, SaveData_OnBoarding,
                    SaveData_Cargo, SaveData_Ability, SaveData_Event, SaveData_Quest, SaveData_Chest, SaveData_Ally,
                    SaveData_MonsterBall>();
    // Comes after the registrations, since a record added later would miss this call.
    SaveDataManager::LoadAll();
}

void ProgramLoader::LoadPools() {
    BulletPool::InitObjectPool();
    EffectPool::InitObjectPool();
    // Filling these pools can already call BattleManager::InitEnemy, ahead of BattleManager's own
    // turn in InitSingletons.
    EnemyPool::InitObjectPool();
    // Its numbers are made here rather than at the first hit, where they would stall that frame.
    DMGFontSpace::DmgFontManager::Instance();
}

// A manager comes after those whose events it subscribes to.
void ProgramLoader::InitSingletons() {
    SoundManager::TryInit();
    GachaHelper::Init();
    Halvora::Statics::UpgradeData::PreloadDataIndex();
    // A manager used earlier through its static facade has been initialized by that use; its turn
    // here then changes nothing unless that attempt failed.
    InitInOrder<GlobalEventManager, UserDataManager, WeaponManager, BuildingManager, WorldManager, OnBoardingManager,
                BattleManager, CargoManager, AbilityManager, QuestManager, ChestManager, AllyManager,
                CaptureMonsterManager>();
}

} // namespace Tavrel::Common
