#pragma once

#include "battle/battle_fwd.h"
#include "common/pools/table_pool.h"

namespace Tavrel::ObjectPool {

// The pools of effects: one to each row of the effect table, and one to each template that has been asked for.
class EffectPool final : public TablePool<Effect> {
public:
    static void InitObjectPool();
    // Null, with an error line, for a key without a pool.
    static Effect* Get_WithInit(std::string_view key);

    // The pool is named after the template, and made on first use with the settings of the "Basic_FX" row.
    static Effect* Get_FromResource(GameObject* go);
    static Effect* CreatePoolAndGet(GameObject& go);
    // Makes the template's pool ahead of its first use, which would otherwise stall that frame.
    static void Prepare(GameObject* go);

private:
    static bool CreateResourcePool(GameObject& go);
};

} // namespace Tavrel::ObjectPool

namespace Tavrel {
using ObjectPool::EffectPool;
} // namespace Tavrel
