/*
 * Lends effects from two sources that share one registry: pools built from the effect table, and
 * pools made on demand from a template object and named after it. Both kinds are used through the
 * same Get and Return.
 */
#include "common/pools/effect_pool.h"

#include "battle/effects/effect.h"
#include "statics/records/effect_data.h"
#include "statics/statics_helper.h"

namespace Tavrel::ObjectPool {

using Halvora::Statics::EffectData;
using Halvora::Statics::StaticsHelper;

namespace {

constexpr TablePoolTexts TEXTS{
    .parentName = "EffectObjectPool",
    .templateFolder = "ArcadeWorld/Effect/",
    .templateMissing = "CreateEffect: 경로에 이펙트가 없습니다! ",
    .notInitialized = "CreateEffect: Initialized 되지 않았습니다!! Effect.InitObjectPool() 를 호출해 주세요.",
    .takeFailed = "CreateEffect: ObjectPool 에서 꺼내기 실패!! : ",
};

// Adds the component to the template itself when it has none, so that the clones carry it and a
// later call finds it.
Effect* EffectOf(GameObject& origin) {
    auto* effect = origin.GetComponent<Effect>();
    return effect ? effect : &origin.AddComponent<Effect>();
}

} // namespace

void EffectPool::InitObjectPool() {
    Build(TEXTS, StaticsHelper::GetAllEffectDataData, [](const EffectData& row) {
        if (GameObject* origin = LoadTemplate(TEXTS, row.Prefab))
            CreatePool(row.key, EffectOf(*origin), row.PoolCapacity, [&row](Effect& made) { made.Init(row); });
    });
}

Effect* EffectPool::Get_WithInit(std::string_view key) {
    return Take(TEXTS, key);
}

Effect* EffectPool::Get_FromResource(GameObject* go) {
    if (!RequireInitialized(TEXTS))
        return nullptr;
    if (!go) {
        Log::Error("[EffectPool.Get_FromResource] There is no template to make an effect of.");
        return nullptr;
    }
    // Get is used rather than Take because a missing pool is normal here and should not log an
    // error. A template named like a row's key is served from that row's pool.
    Effect* effect = Get(go->Name());
    return effect ? effect : CreatePoolAndGet(*go);
}

Effect* EffectPool::CreatePoolAndGet(GameObject& go) {
    return CreateResourcePool(go) ? Get_WithInit(go.Name()) : nullptr;
}

// Silent when there is no template, the pools are not built yet or the pool already exists.
void EffectPool::Prepare(GameObject* go) {
    if (go && IsInitialized() && !CheckPoolExists(go->Name()))
        CreateResourcePool(*go);
}

bool EffectPool::CreateResourcePool(GameObject& go) {
    const EffectData* basic = StaticsHelper::GetEffectData(EffectData::Basic_FX);
    if (!basic)
        return false;
    // The pool's initializer keeps the row alive for its effects.
    const auto row = std::make_shared<EffectData>(*basic);
    // Changes a private copy, leaving the shared basic row as it is. The key becomes the
    // template's name, so the row handed to Init names the pool the effect came from.
    row->key = go.Name();
    CreatePool(row->key, EffectOf(go), row->PoolCapacity, [row](Effect& made) { made.Init(*row); });
    return true;
}

} // namespace Tavrel::ObjectPool
