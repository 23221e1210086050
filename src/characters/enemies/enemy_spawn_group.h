#pragma once

#include "characters/unit_fwd.h"
#include "common/time/game_timer.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "save_data/status/enemy_spawner_status.h"
#include "statics/records/enemy_spawn_group_data.h"

#include <memory>
#include <vector>

namespace Engine {
class Text;
}
namespace Halvora::Statics {
struct EnemyData;
}
namespace Tavrel::Quest {
class QuestInstance;
}

namespace Tavrel::ArcadeWorld::ForCharacter {

// Keeps a number of monsters of one kind alive in a circle round itself. Its object's name is the key of its row. The
// fallen are replaced one cool-down apart by the wall clock, so also while the game is closed; the countdown only says
// when to look at the clock again. A group that lacks a row or gets no monster from the pool stays inert.
class EnemySpawnGroup final : public Component {
    DECLARE_COMPONENT(EnemySpawnGroup, Component)

    // What Update reads every frame, together at the front, so that a group at rest costs it one line or two.
    bool _isInit = false;
    bool _isEnabled = true;
    bool _showsRespawnCoolTime = false; // the row's flag, which never changes once bound
    GameTimer _respawnTimer;

public:
    // A member was knocked out.
    Event<Enemy&> OnEnemyDead;

    static ForCharacter::Player* Player() { return _player; }
    static void SetPlayer(ForCharacter::Player* player);

    const Halvora::Statics::EnemyData* EnemyData() const { return _enemyData; }
    bool ShowRespawnCoolTime() const { return _data && _data->ShowRespawnCoolTime; }
    float RespawnCoolTime() const { return _data ? _data->RespawnCoolTime : 0; }
    bool ShowLvText() const { return _data && _data->ShowLvText; }
    int EnemyLevel() const { return _data ? _data->EnemyLevel : 0; }
    int CaptureableEnemyCycle() const { return _data ? _data->CaptureableEnemyCycle : 0; }
    int MaxCaptureableEnemyCount() const { return _data ? _data->MaxCaptureableEnemyCount : 0; }

    int EnemyCount() const { return _status ? _status->EnemyCount : 0; }
    void SetEnemyCount(int count);
    std::int64_t LastRespawnedTimeTick() const { return _status ? _status->LastRespawnedTimeTick : 0; }
    void SetLastRespawnedTimeTick(std::int64_t tick);
    // Those on their feet, oldest first.
    const std::vector<Ref<Enemy>>& Members() const { return _enemyList; }

    // Switched off, a group's countdown stands still; every other check still spawns what is due.
    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool enabled) { _isEnabled = enabled; }

    // Spawns every member whose time has come, then sets or stops the countdown.
    void TryCreateEnemy();
    // Spawns the member that is due next ahead of its time.
    void CreateEnemyAndUpdateStatus(bool isForce);
    // Leaves the status as it is. False when the pool gives nothing.
    bool CreateEnemy();
    void CheckQuestType_And_CreateAtLeastOneEnemy(const Quest::QuestInstance& questInstance);
    // For laying a group out: plain copies of its monster in place of whatever the container holds.
    void CreateSampleEnemies();

    void UpdateRespawnRemainTime();
    void ShowFocusFX();
    void ShowRetreatRange();
    void HideRetreatRange();
    void UpdateRangeSprite();
    void HideRangeSprite();
    // Formats nothing unless the group shows its log.
    template <class... Args>
    void TestLogError(LogFormat<std::type_identity_t<Args>...> format, const Args&... args) const {
        if (_showLog)
            Log::Error(format, args...);
    }

    void Start() override { StartRoutine(Co_SetUp()); }
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void Validate() const override;

private:
    Routine Co_SetUp();
    void HideMarks();
    bool BindRows();
    void RestoreMembers();
    void _OnEnemyDead(Enemy& enemy);

    int MemberCount() const { return static_cast<int>(_enemyList.size()); }
    bool IsFull() const { return MemberCount() >= _maxSpawnCount; }
    std::int64_t NextDueTick() const;
    float SecondsUntilDue() const;
    bool SpawnNextDue();
    void TraceCheck(bool spawned) const;
    Vec3 RandomPointInCircle() const;

    static inline Ref<ForCharacter::Player> _player;

    Ref<Enemy> _enemyOrigin;
    Ref<Transform> _enemyContainer; // at the group's own position, neither turned nor scaled
    Ref<GameObject> _rangeGuideSprite;
    Ref<GameObject> _retreatRangeSprite;
    Ref<Text> _TMP_respawnCoolTime;
    Ref<GameObject> _GO_focusArrow;
    int _maxSpawnCount = 1;
    float _boundaryDistance = 1;
    bool _showRange = true;
    bool _showLog = false;

    const Halvora::Statics::EnemySpawnGroupData* _data = nullptr;
    const Halvora::Statics::EnemyData* _enemyData = nullptr;
    std::shared_ptr<EnemySpawnerStatus> _status;
    std::vector<Ref<Enemy>> _enemyList;
    int _summonIndex = 0;
    [[maybe_unused]] int _curCaptureableEnemyCount = 0;
    int _shownSeconds = -1;
};

} // namespace Tavrel::ArcadeWorld::ForCharacter
