#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "save_data/save_data_base.h"
#include "save_data/status/enemy_spawner_status.h"

namespace Tavrel::SaveData {

// How far the world is open, where the hero stood, and the state of the spawn groups.
class SaveData_World final : public SaveDataBase {
public:
    static constexpr const char* KEY_UNLOCKED_STAGE = "stage";
    static constexpr const char* KEY_PLAYER_POSITION_X = "player_pos_x";
    static constexpr const char* KEY_PLAYER_POSITION_Y = "player_pos_y";
    static constexpr const char* KEY_PLAYER_POSITION_Z = "player_pos_z";
    static constexpr const char* KEY_ENEMY_SPAWNER_STATUS_LIST = "e_list";
    static constexpr const char* KEY_BUILDING = "building";

    int UnlockedStage = 1;
    glm::vec3 PlayerPosition{0};
    OrderedMap<int, std::shared_ptr<EnemySpawnerStatus>> EnemySpawnerStatusList; // by spawn group id
    OrderedMap<int, std::shared_ptr<EnemyStatus>> BuildingStatusList;            // not saved

    std::string_view Filename() const override { return "save_world"; }

private:
    void OnSave(JsonNode& node) const override;
    void OnLoad(RecordReader& node) override;
};

} // namespace Tavrel::SaveData

namespace Tavrel {
using SaveData::SaveData_World;
} // namespace Tavrel
