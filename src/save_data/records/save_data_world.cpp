/*
 * Stores the unlocked stage, the hero's position as three separate numbers, and the spawn groups
 * by id, and reads them back.
 */
#include "save_data/records/save_data_world.h"

#include "save_data/record_reader.h"

namespace Tavrel::SaveData {

void SaveData_World::OnSave(JsonNode& node) const {
    node.Add(KEY_UNLOCKED_STAGE, UnlockedStage);
    node.Add(KEY_PLAYER_POSITION_X, PlayerPosition.x);
    node.Add(KEY_PLAYER_POSITION_Y, PlayerPosition.y);
    node.Add(KEY_PLAYER_POSITION_Z, PlayerPosition.z);
    node.Add(KEY_ENEMY_SPAWNER_STATUS_LIST, CollectionText::Serialize(EnemySpawnerStatusList));
}

void SaveData_World::OnLoad(RecordReader& node) {
    UnlockedStage = node.ReadInt(KEY_UNLOCKED_STAGE, 1);

    // The position is taken only when all three coordinates are there.
    const bool hasPosition = !node[KEY_PLAYER_POSITION_X].IsMissing() && !node[KEY_PLAYER_POSITION_Y].IsMissing() &&
                             !node[KEY_PLAYER_POSITION_Z].IsMissing();
    // All three are read before the decision, so the position is replaced as a whole or not at
    // all.
    const glm::vec3 position{node.ReadFloat(KEY_PLAYER_POSITION_X), node.ReadFloat(KEY_PLAYER_POSITION_Y),
                             node.ReadFloat(KEY_PLAYER_POSITION_Z)};
    // If x and z are stored but y is not, PlayerPosition keeps what it held, which is the origin
    // in a fresh record.
    if (hasPosition) {
        PlayerPosition = position;
    }

    node.ReadCollection(KEY_ENEMY_SPAWNER_STATUS_LIST, EnemySpawnerStatusList);
}

} // namespace Tavrel::SaveData
