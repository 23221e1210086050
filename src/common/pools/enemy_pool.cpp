/*
 * Builds the enemy pools from the table, with BattleManager::InitEnemy preparing the clones, and
 * lends enemies by row key.
 */
#include "common/pools/enemy_pool.h"

#include "battle/battle_manager.h"
#include "characters/enemies/enemy.h"
#include "statics/records/enemy_data.h"
#include "statics/statics_helper.h"

namespace Tavrel::ObjectPool {

using Halvora::Statics::EnemyData;
using Halvora::Statics::StaticsHelper;

namespace {

constexpr TablePoolTexts TEXTS{
    .parentName = "CharacterPool",
    .templateFolder = "ArcadeWorld/Enemy/",
    .templateMissing = "Enemy.InitObjectPool() : 경로에 Enemy가 없습니다! ",
    .notInitialized = "CreateUnit: Initialized 되지 않았습니다!! UnitPool.InitObjectPool() 를 호출해 주세요.",
    .takeFailed = "CreateUnit: ObjectPool 에서 꺼내기 실패!! : ",
};

} // namespace

void EnemyPool::InitObjectPool() {
    Build(TEXTS, StaticsHelper::GetAllEnemyData, [](const EnemyData& row) {
        // A capacity of 0 skips the row without loading its template or logging anything. The
        // template is found by the row's key, so the two names must match.
        const GameObject* origin = row.PoolCapacity != 0 ? LoadTemplate(TEXTS, row.key) : nullptr;
        if (!origin)
            return;
        if (auto* enemy = origin->GetComponent<Enemy>())
            CreatePool(row.key, enemy, row.PoolCapacity, BattleManager::InitEnemy);
        else
            Log::Error("Enemy.InitObjectPool() : Pooling 할 대상에 Unit 컴포넌트가 없습니다!! : {}", row.key);
    });
}

Enemy* EnemyPool::Get_WithInit(std::string_view key) {
    // Reports an unknown key, such as that of a row with capacity 0, with its own message and
    // stops there. Before the pools are built the check is passed over, and Take logs that state
    // instead.
    if (IsInitialized() && !CheckPoolExists(key)) {
        Log::Error("CreateUnit: ObjectPool 에 key가 존재하지 않습니다! : {}", key);
        return nullptr;
    }
    return Take(TEXTS, key);
}

} // namespace Tavrel::ObjectPool
