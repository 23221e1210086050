#pragma once

#include "characters/unit_fwd.h"
#include "common/pools/table_pool.h"

namespace Tavrel::ObjectPool {

// The pools of wild monsters, one to each row of the enemy table whose capacity is not 0.
class EnemyPool final : public TablePool<Enemy> {
public:
    static void InitObjectPool();
    // Null, with an error line, for a key without a pool.
    static Enemy* Get_WithInit(std::string_view key);
};

} // namespace Tavrel::ObjectPool

namespace Tavrel {
using ObjectPool::EnemyPool;
} // namespace Tavrel
