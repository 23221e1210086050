/*
 * Drives the per-frame upkeep of the stage and writes the save data when the application pauses or
 * quits. Picked enemies are updated only between Init and Release, while springs are updated every
 * frame.
 */
#include "world/world.h"

#include "battle/battle_manager.h"
#include "common/time/time_manager.h"
#include "common/visuals/spring_enable_manager.h"
#include "engine/scene/define_component.h"
#include "engine/scene/scene.h"
#include "save_data/save_data_manager.h"
#include "world/places/purchase_place.h"
#include "world/world_manager.h"

namespace Tavrel::ArcadeWorld {

namespace {

void SaveEverything() {
    // Settling comes before SaveAll, so that units still flying are counted as paid and reach the
    // owners' listeners in time to be saved.
    for (PurchasePlace* place : Scene::FindComponents<PurchasePlace>())
        place->SettleUnitsInFlight();
    WorldManager::SetSaveData_PlayerPosition();
    SaveDataManager::SaveAll();
}

} // namespace

DEFINE_COMPONENT(World, _tf_Start, _tf_Home, _tf_Center)

void World::Update() {
    SpringEnableManager::UpdateAll();
    if (_isInitialized)
        BattleManager::UpdatePickedEnemyList(TimeManager::deltaTime());
}

void World::OnApplicationPause(bool paused) {
    if (paused)
        SaveEverything();
}

void World::OnApplicationQuit() {
    SaveEverything();
}

void World::Validate() const {
    if (!_tf_Start || !_tf_Home || !_tf_Center)
        ReportProblem("needs a start, a home and a centre");
}

} // namespace Tavrel::ArcadeWorld
