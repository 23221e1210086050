#pragma once

#include "battle/battle_fwd.h"
#include "common/pools/table_pool.h"

namespace Tavrel::ObjectPool {

// The pools of bullets, one to each row of the bullet table.
class BulletPool final : public TablePool<Bullet> {
public:
    static void InitObjectPool();
    // Null, with an error line, for a key without a pool.
    static Bullet* Get_WithInit(std::string_view key);
};

} // namespace Tavrel::ObjectPool

namespace Tavrel {
using ObjectPool::BulletPool;
} // namespace Tavrel
