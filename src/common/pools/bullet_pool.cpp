/*
 * Builds one pool of bullets per usable table row and lends bullets by row key. A row whose
 * template is missing or has no Bullet component is logged and gets no pool, so a later
 * Get_WithInit for its key returns null.
 */
#include "common/pools/bullet_pool.h"

#include "battle/bullets/bullet.h"
#include "statics/records/bullet_data.h"
#include "statics/statics_helper.h"

namespace Tavrel::ObjectPool {

using Halvora::Statics::BulletData;
using Halvora::Statics::StaticsHelper;

namespace {

constexpr TablePoolTexts TEXTS{
    .parentName = "BulletObjectPool",
    .templateFolder = "ArcadeWorld/Bullet/",
    .templateMissing = "CreateBullet: 경로에 Bullet이 없습니다! ",
    .notInitialized = "CreateBullet: Initialized 되지 않았습니다!! BulletPool.InitObjectPool() 을 호출해 주세요.",
    .takeFailed = "CreateBullet: ObjectPool 에서 꺼내기 실패!! : ",
};

} // namespace

void BulletPool::InitObjectPool() {
    Build(TEXTS, StaticsHelper::GetAllBulletData, [](const BulletData& row) {
        const GameObject* origin = LoadTemplate(TEXTS, row.Prefab);
        if (!origin)
            return;
        // The initializer refers to the row instead of copying it, and the pool calls it again
        // whenever it grows. The table rows must therefore stay in place for as long as the pool
        // lives.
        if (auto* bullet = origin->GetComponent<Bullet>())
            CreatePool(row.key, bullet, row.PoolCapacity, [&row](Bullet& made) { made.Init(row); });
        else
            Log::Error("CreateBullet: 오브젝트에 Bullet 컴포넌트가 없습니다! {}{}", TEXTS.templateFolder, row.Prefab);
    });
}

Bullet* BulletPool::Get_WithInit(std::string_view key) {
    return Take(TEXTS, key);
}

} // namespace Tavrel::ObjectPool
