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
    UnlockedStage = node[KEY_UNLOCKED_STAGE].AsInt(1);

    const JsonNode& x = node[KEY_PLAYER_POSITION_X];
    const JsonNode& y = node[KEY_PLAYER_POSITION_Y];
    const JsonNode& z = node[KEY_PLAYER_POSITION_Z];
    if (!x.IsMissing() && !y.IsMissing() && !z.IsMissing()) {
        PlayerPosition = {x.AsFloat(), y.AsFloat(), z.AsFloat()};
    }

    node.ReadCollection(KEY_ENEMY_SPAWNER_STATUS_LIST, EnemySpawnerStatusList);
}

} // namespace Tavrel::SaveData
