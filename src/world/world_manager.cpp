/*
 * Holds the static references to the loaded stage and keeps the world's save record. LoadStage
 * fills the references, brings the unlocked stage up to date, hands the hero to the systems that
 * look for him, initialises him and registers him for battle last. Spawn groups register here to
 * get their data row and a status object shared with the record. The save calls go through
 * SetSaveData_PlayerPosition first, so a save carries the hero's latest position.
 */
#include "world/world_manager.h"

#include "battle/battle_manager.h"
#include "battle/capture/battle_field_skill_aiming_view.h"
#include "characters/enemies/enemy_spawn_group.h"
#include "characters/player/player.h"
#include "common/account/user_data_manager.h"
#include "common/so_config_data.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "progression/hud/main_ui.h"
#include "statics/data_base.h"
#include "statics/records/enemy_data.h"
#include "statics/records/enemy_spawn_group_data.h"
#include "statics/records/stage_data.h"
#include "world/items/edible_item_base.h"
#include "world/items/stackable_item_base.h"
#include "world/minimap/minimap_manager.h"
#include "world/places/interaction_place.h"
#include "world/places/purchase_place.h"
#include "world/world.h"

namespace Tavrel::ArcadeWorld {

using Halvora::Statics::DataBase;
using Halvora::Statics::EnemySpawnGroupData;
using Halvora::Statics::StageData;

bool WorldManager::OnInit() {
    if (!BindRecord())
        return false;
    // Subscribed only once the record is bound, because the handler writes the unlocked stage into
    // it.
    UserDataManager::OnChangeLevel.Add(&WorldManager::UpdateUnlockedStage);
    return true;
}

void WorldManager::OnRelease() {
    RecordManager::OnRelease();
    UserDataManager::OnChangeLevel.Remove(&WorldManager::UpdateUnlockedStage);
}

void WorldManager::LoadStage(Tavrel::Player* player, Vec3 startingPosition, ArcadeWorld::World& world,
                             Camera* mainCamera, Tavrel::UI::MainUI* mainUI) {
    _player = player;
    _startingPosition = startingPosition;
    _world = &world;
    _tf_Start = world.TF_Start();
    _tf_Home = world.TF_Home();
    _tf_WorldCenter = world.TF_Center();
    _mainCamera = mainCamera;
    _mainUI = mainUI;
    // The level and the stage are saved in different files, and the game may have ended between the two.
    UpdateUnlockedStage(UserDataManager::Level());

    // Both calls read the fields set above, so those must be filled first.
    HandOutPlayer();
    InitPlayer();
    world.Init();
    // The hero is registered last because saves copy his position as soon as BattleManager reports
    // him. UpdateUnlockedStage above already reserves a save, which must not replace the stored
    // position with one from the middle of loading.
    BattleManager::ResetBattle(player, &world);
}

void WorldManager::HandOutPlayer() {
    // These setters run before the null check, so loading without a hero also clears the previous
    // one from each system.
    InteractionPlace::SetPlayer(_player.Get());
    StackableItemBase::SetPlayer(_player.Get());
    EdibleItemBase::SetTargetCollecter(_player.Get());
    PurchasePlace::SetPlayer(_player.Get());
    EnemySpawnGroup::SetPlayer(_player.Get());
    if (!_player)
        return;
    if (_mainUI)
        _mainUI->Init(*_player);
    MinimapManager::Init(&_player->GetTransform(), _tf_WorldCenter);
}

void WorldManager::InitPlayer() {
    if (!_player) {
        Log::Error("[WorldLoader] Player가 연결되지 않았습니다!");
        return;
    }
    _player->SetReferenceCamTF(_mainCamera ? &_mainCamera->GetTransform() : nullptr);
    _player->Init(E_Camp::Ally, BattleManager::GetPlayerStat());
}

void WorldManager::SetPoolLayers(Transform* tf_Layer_Effect, Transform* tf_Layer_Bullet) {
    _tf_Layer_Effect = tf_Layer_Effect;
    _tf_Layer_Bullet = tf_Layer_Bullet;
}

const SO_ConfigData& WorldManager::SO_Config() {
    // Both statics are built on the first call only, so a failed load is not tried again. With
    // no_destroy they are not torn down at exit, and references handed out stay valid during
    // shutdown.
    [[clang::no_destroy]] static const Asset<const SO_ConfigData> _so_Config = SO_ConfigData::Load();
    [[clang::no_destroy]] static const SO_ConfigData defaults;
    return _so_Config ? *_so_Config : defaults;
}

void WorldManager::SetPlayer(Tavrel::Player* player) {
    _player = player;
}

void WorldManager::SetWorld(ArcadeWorld::World* world) {
    _world = world;
}

void WorldManager::SetMainCamera(Camera* camera) {
    _mainCamera = camera;
}

void WorldManager::SetMainUI(Tavrel::UI::MainUI* mainUI) {
    _mainUI = mainUI;
}

void WorldManager::SetBattleFieldSkillAimingView(ForSkill::BattleFieldSkillAimingView* view) {
    _aimingView = view;
}

Vec3 WorldManager::LoadedPlayerPosition() {
    return Stored(&SaveData_World::PlayerPosition);
}

Vec3 WorldManager::RebirthPosition() {
    constexpr Vec3 BY_THE_BONFIRE{18, 0, 4};
    if (OnBoardingManager::IsBoneFireUnlocked())
        return BY_THE_BONFIRE;
    // Asking for the position also changes the record here, so a call made only to look at the
    // value has a side effect until the bonfire is unlocked.
    Store(&SaveData_World::PlayerPosition, VEC_ZERO);
    return VEC_ZERO;
}

int WorldManager::UnlockedStage() {
    return Stored(&SaveData_World::UnlockedStage);
}

void WorldManager::SetUnlockedStage(int stage) {
    // Stored before the event goes out, so a listener that calls UnlockedStage reads the new
    // value.
    Store(&SaveData_World::UnlockedStage, stage);
    ReserveSave();
    OnChangeUnlockedStage.Raise(stage);
}

void WorldManager::UpdateUnlockedStage(int playerLevel) {
    // Takes the highest id among the rows the level reaches, whatever their order. If stages 1, 2
    // and 3 unlock at levels 1, 5 and 9, level 6 gives 2. The result is at least 1 and replaces
    // the stored stage even when it is lower.
    int stage = 1;
    for (const StageData* row : DataBase::GetValues<StageData>())
        if (row->UnlockLevel <= playerLevel)
            stage = std::max(stage, row->id);
    SetUnlockedStage(stage);
}

void WorldManager::RegistEnemySpawner(std::string_view spawnerKey, EnemySpawnGroup& spawnGroup,
                                      const EnemySpawnGroupData*& data, std::shared_ptr<EnemySpawnerStatus>& status) {
    // Cleared first, so that an unknown key or an absent record leaves no old status with the
    // caller.
    status = nullptr;
    data = DataBase::Get<EnemySpawnGroupData>(spawnerKey);
    if (!data) {
        Log::Error("ChestSpawnKey 를 찾을 수 없습니다! :key ={}", spawnerKey);
        return;
    }

    if (SpawnerStatusList* statuses = EnemySpawnerStatusList()) {
        // The map and the group share one status object, so what the group changes in it is seen
        // through the record too. A group met for the first time gets a new status with just its
        // id set.
        auto& stored = (*statuses)[data->id];
        if (!stored)
            stored = std::make_shared<EnemySpawnerStatus>(EnemySpawnerStatus{.id = data->id});
        status = stored;
    }
    // Keyed by the enemy's id, not the group's. If two groups both spawn enemy 7, the first keeps
    // the entry; once its reference reads as null, the next group to register takes it over.
    if (const auto* enemy = spawnGroup.EnemyData(); enemy && !FindEnemySpawnGroup(enemy->id))
        _enemySpawnerGroupList[enemy->id] = &spawnGroup;
}

EnemySpawnGroup* WorldManager::FindEnemySpawnGroup(int enemyID) {
    const auto found = _enemySpawnerGroupList.find(enemyID);
    return found == _enemySpawnerGroupList.end() ? nullptr : found->second.Get();
}

WorldManager::SpawnerStatusList* WorldManager::EnemySpawnerStatusList() {
    return Data() ? &Data()->EnemySpawnerStatusList : nullptr;
}

void WorldManager::ReserveSave() {
    SetSaveData_PlayerPosition();
    RecordManager::ReserveSave();
}

void WorldManager::ReserveLoosySave() {
    SetSaveData_PlayerPosition();
    RecordManager::ReserveLoosySave();
}

void WorldManager::Save() {
    SetSaveData_PlayerPosition();
    if (Data())
        Data()->Save();
}

void WorldManager::SetSaveData_PlayerPosition() {
    // The battle registry learns of the hero only once it stands where it was stored.
    if (const Tavrel::Player* player = BattleManager::Player())
        Store(&SaveData_World::PlayerPosition, player->Position());
}

} // namespace Tavrel::ArcadeWorld
