#pragma once

#include "common/time/game_timer.h"
#include "progression/chests/field_chest.h"
#include "save_data/status/chest_spawner_status.h"
#include "statics/records/chest_spawner_data.h"

namespace Engine {
class Text;
}

namespace Tavrel::Chest {

using Halvora::Statics::ChestSpawnerData;

// A nest. Once a smithy has been built it shows an egg, or counts down to the next one. The name of its object is the
// key of its table row.
class ChestSpawner final : public Component {
    DECLARE_COMPONENT(ChestSpawner, Component)

public:
    int ID() const { return _data ? _data->id : -1; }
    const std::string& Key() const { return _chestSpawnerKey; }
    bool IsChestSpawned() const { return _status && _status->IsChestSpawned(); }
    std::int64_t RespawnFinishTimeTick() const { return _status ? _status->RespawnFinishTimeTick : 0; }
    int NextChestIndex() const { return _status ? _status->NextChestIndex : 0; }

    void Awake() override { StartRoutine(Co_Init()); }
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void Validate() const override;

private:
    Routine Co_Init();
    void CreateChest();
    void WaitChestRespawn();
    void TryRespawnChest();
    void TryPickUpChest();
    void PickFailedChest(E_ChestEatFailError error);
    void UpdateCoolTimeTMP();
    void ShowNoticeText(std::string_view text);
    void HideNoticeText();
    void ShowCountdown(bool shown);

    Ref<Transform> _chestSpawnPoint;
    Ref<Text> _TMP_respawnCoolTime;
    Ref<Text> _TMP_NoticeText;

    bool _isInit = false;
    std::string _chestSpawnerKey;
    const ChestSpawnerData* _data = nullptr;
    std::shared_ptr<ChestSpawnerStatus> _status;
    Ref<FieldChest> _egg;
    GameTimer _respawnTimer;
    GameTimer _noticeTextTimer;
    int _shownSeconds = -1;
};

} // namespace Tavrel::Chest

namespace Tavrel {
using Chest::ChestSpawner;
} // namespace Tavrel
