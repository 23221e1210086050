#include "world/game_starter.h"

#include "battle/battle_manager.h"
#include "battle/capture/battle_field_skill_aiming_view.h"
#include "characters/enemies/enemy.h"
#include "characters/player/player.h"
#include "common/camera/camera_helper.h"
#include "common/program_loader.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/define_component.h"
#include "engine/scene/scene.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "progression/hud/main_ui.h"
#include "world/world.h"
#include "world/world_manager.h"

#include <utility>

namespace Tavrel::ArcadeWorld {

DEFINE_COMPONENT(GameStarter, _player, _mainCamera, _tracker, _uiManager, _firstWorld, _tf_Layer_Effect,
                 _tf_Layer_Bullet, _tf_InitEnemyContainer, _battleFieldSkillAimingView)

Routine GameStarter::Co_WaitUntilLoaded() {
    while (!_loadFinished) {
        co_await NextFrame();
        ReportIfAbsent();
    }
}

// Once a frame has passed, all of the scene is awake: a starter that is not found by then is not in it, and everything
// that waits for it waits for ever.
void GameStarter::ReportIfAbsent() {
    if (_loadFinished || std::exchange(_lookedFor, true) || Scene::FindComponent<GameStarter>(true))
        return;
    Log::Error("[GameStarter] the game scene has no GameStarter: its world waits for one and never starts");
}

void GameStarter::Awake() {
    StartRoutine(Co_Start());
}

void GameStarter::Validate() const {
    if (!_player || !_mainCamera || !_tracker || !_uiManager || !_firstWorld || !_tf_Layer_Effect || !_tf_Layer_Bullet)
        ReportProblem("needs the hero, the camera and its rig, the HUD, the world and both pool layers");
}

Routine GameStarter::Co_Start() {
    co_await ProgramLoader::Co_Load();
    if (!_firstWorld) {
        ReportProblem("has no world to start");
        co_return;
    }

    CameraHelper::Init(_tracker);
    WorldManager::LoadStage(_player, _player ? _player->Position() : VEC_ZERO, *_firstWorld, _mainCamera, _uiManager);
    WorldManager::SetPoolLayers(_tf_Layer_Effect, _tf_Layer_Bullet);
    WorldManager::SetBattleFieldSkillAimingView(_battleFieldSkillAimingView);
    // A carried egg is not saved, so it has to be fetched again.
    OnBoardingManager::ChangeStepIf(E_TutoProgress::EggPickedUp, E_TutoProgress::PickUpEgg);
    RegistPlacedEnemies();
    _loadFinished = true;
}

void GameStarter::RegistPlacedEnemies() const {
    if (!_tf_InitEnemyContainer)
        return;
    for (Enemy* enemy : _tf_InitEnemyContainer->GetGameObject().GetComponentsInChildren<Enemy>())
        BattleManager::RegistEnemyAtField(enemy);
}

} // namespace Tavrel::ArcadeWorld
