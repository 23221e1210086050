/*
 * Checks the keyed object pools against a game that has already started up, so its pools, hero and
 * log are there before a test's first line. A test asks for an object by string key, gives it back
 * and judges the pool by which pointers it hands out next. The captured log is the second witness,
 * showing what was reported and what passed in silence.
 */
#include "battle/bullets/bullet.h"
#include "battle/effects/effect.h"
#include "common/pools/bullet_pool.h"
#include "common/pools/effect_pool.h"
#include "common/pools/enemy_pool.h"
#include "common/program_loader.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "support/booted_game.h"

#include <gmock/gmock.h>

#include <set>

namespace Tavrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using NamedPools = Testing::BootedGame;

TEST_F(NamedPools, GrowWhenDryAndKeepWhatComesBack) {
    constexpr std::size_t MORE_THAN_PREPARED = 100;
    // A set drops repeats, so its size falls below 100 if one effect is handed out twice.
    const auto takeMany = [] {
        std::set<Effect*> taken;
        for (std::size_t i = 0; i < MORE_THAN_PREPARED; ++i)
            taken.insert(EffectPool::Get_WithInit("FX_Heal"));
        return taken;
    };
    const std::set<Effect*> taken = takeMany();
    ASSERT_EQ(taken.size(), MORE_THAN_PREPARED);

    Effect& moved = **taken.begin();
    moved.GetTransform().SetParent(&Hero().GetTransform());
    EffectPool::Return(moved);
    // The second return must change nothing. Were the effect queued twice, the last takeMany could
    // receive it twice and no longer match the first set.
    EffectPool::Return(moved);
    EXPECT_FALSE(moved.IsObjectActive());
    EXPECT_THAT(Scene::Find("EffectObjectPool")->Children(), testing::Contains(&moved.GetGameObject()));

    EffectPool::ReturnAll();
    EXPECT_EQ(takeMany(), taken);
}

TEST_F(NamedPools, ATemplateWithoutARowGetsOnePoolOnFirstUseOrWhenPrepared) {
    engine.AddAsset("Puff.template.json", "{}");
    Effect* first = EffectPool::Get_FromResource(Templates::Load("Puff"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetObjectPoolKey(), "Puff");

    EffectPool::Return(*first);
    // The pool already exists from the first use, so preparing it must not build another; the same
    // pointer coming back shows this.
    EffectPool::Prepare(Templates::Load("Puff"));
    EXPECT_EQ(EffectPool::Get_FromResource(Templates::Load("Puff")), first);

    engine.AddAsset("Spark.template.json", "{}");
    EffectPool::Prepare(Templates::Load("Spark"));
    EXPECT_TRUE(EffectPool::CheckPoolExists("Spark"));
    EffectPool::Prepare(nullptr);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(NamedPools, UnknownAndRepeatedKeysAreReported) {
    EXPECT_FALSE(BulletPool::Get_WithInit("Nothing"));
    EXPECT_FALSE(EnemyPool::Get_WithInit("Nobody"));
    EXPECT_FALSE(EffectPool::CreatePool("FX_Heal", EffectPool::Get_WithInit("FX_Heal"), 1));
    EXPECT_THAT(log.errors, ElementsAre("CreateBullet: ObjectPool 에서 꺼내기 실패!! : Nothing",
                                        "CreateUnit: ObjectPool 에 key가 존재하지 않습니다! : Nobody",
                                        HasSubstr("Already exists")));
}

TEST_F(NamedPools, ASecondStartUpBuildsNothingAgain) {
    const std::size_t roots = Scene::Roots().size();
    // Start-up may have left warnings, so they are dropped to count just those of the second load.
    log.warnings.clear();
    EXPECT_FALSE(Hero().StartRoutine(ProgramLoader::Co_Load()).IsRunning());
    ProgramLoader::LoadPools();
    EXPECT_EQ(Scene::Roots().size(), roots);
    EXPECT_THAT(log.warnings, IsEmpty());
}

} // namespace
} // namespace Tavrel
