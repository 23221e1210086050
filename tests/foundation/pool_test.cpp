/*
 * Follows pooled objects from creation through use and return to destruction, and checks the
 * bookkeeping of the pool around them. A test component writes down each callback it gets, so the
 * order of notices can be compared as one string. The fixture supplies an engine, a parent for the
 * clones and the origin they are copied from. Further tests cover growth and shrinking, failing
 * generators, clones destroyed behind the pool's back, and a separate cache of loaded resources.
 */
#include <gmock/gmock.h>

#include "engine/scene/define_component.h"
#include "foundation/behaviour_base.h"
#include "foundation/pool/object_pool.h"
#include "foundation/pool/simple_resource_pool.h"
#include "support/log_capture.h"
#include "support/test_engine.h"

namespace Halvora::Util {
namespace {

using testing::ElementsAre;

class PooledPebble : public BehaviourBase, public IPoolObject {
    DECLARE_COMPONENT(PooledPebble, BehaviourBase)

public:
    std::string notices;

    void OnGenerate() override { notices += "made "; }
    void OnGet() override { notices += "got "; }
    void OnReturn() override { notices += "returned "; }
    void OnTerminate() override { notices += "gone"; }
};
DEFINE_COMPONENT(PooledPebble)

using Pool = ObjectPool<PooledPebble>;

// Members are initialised in the order written, so the engine exists before the two objects are
// created in it.
class Pools : public testing::Test {
protected:
    Testing::TestEngine engine;
    Transform* parent = &GameObject::Create("Pool").GetTransform();
    PooledPebble* origin = &GameObject::Create("Pebble").AddComponent<PooledPebble>();
};

TEST_F(Pools, AnnounceEachStepOfAnObjectsLife) {
    Pool pool(origin, parent, 1);
    // A Ref, because the object is destroyed below and the handle must then test false.
    const Ref<PooledPebble> prepared = pool.Get();
    // The one prepared object is out, so this call makes a second and raises the capacity from 1
    // to 2.
    PooledPebble* extra = pool.Get();
    // Get does not activate what it hands out.
    EXPECT_FALSE(prepared->IsObjectActive());
    EXPECT_EQ(prepared->GetGameObject().Path(), "Pool/Pebble");
    EXPECT_EQ(extra->notices, "made got ");
    EXPECT_EQ(pool.Capacity(), 2);

    extra->OwnPool()->Return(extra);
    EXPECT_FALSE(extra->IsObjectActive());

    // Terminating an object that is still out returns it first, hence "returned" before "gone". It
    // stays readable until the next frame, when the destruction takes effect.
    pool.Terminate(prepared);
    EXPECT_EQ(prepared->notices, "made returned got returned gone");
    EXPECT_EQ(prepared->OwnPool(), nullptr);
    engine.RunFrames(1);
    EXPECT_FALSE(prepared);
    EXPECT_EQ(pool.EmptyCount(), 1);
}

TEST_F(Pools, HandOutTheLastReturnedAndIgnoreStrangers) {
    Pool pool(origin, parent, 3);
    PooledPebble* a = pool.Get();
    PooledPebble* b = pool.Get();
    PooledPebble* c = pool.Get();
    // With false the pool may not grow, so it answers null once all three are out.
    EXPECT_EQ(pool.Get(false), nullptr);

    // The second a, the origin, the parent and null must each be ignored; otherwise a could be
    // handed out twice.
    for (Object* item : std::initializer_list<Object*>{a, c, a, origin, parent, nullptr}) {
        pool.Return(item);
    }
    EXPECT_THAT(pool.CloneActives(), ElementsAre(b));
    // Inactive objects form a stack: c came back after a, so it leaves first.
    EXPECT_EQ(pool.Get(), c);
    EXPECT_EQ(pool.Get(), a);
    pool.ReturnAll();
    EXPECT_EQ(pool.InactiveCount(), 3);

    // This order puts a last, and Get takes from the end.
    pool.SortInactives([&](const PooledPebble& x, const PooledPebble& y) { return (&x == a) < (&y == a); });
    EXPECT_EQ(pool.Get(), a);
}

TEST_F(Pools, StayWithinTheirCapacity) {
    Pool pool(origin, parent, 8);
    pool.Resize(10);
    // Five more would make 13 in a capacity of 10. Without leave to grow, none are made, not even
    // the two that would fit.
    pool.Prepare(5, false);
    EXPECT_EQ(pool.Count(), 8);
    pool.Prepare(5);
    EXPECT_EQ(pool.Capacity(), 15);
    EXPECT_EQ(pool.Count(), 13);

    pool.Get();
    pool.Get();
    // Two of the 13 are out, and the front of the inactive ones is the bottom of the stack.
    const Ref<PooledPebble> bottom = pool.GetInactives().front();
    // Neither this size nor INT_MAX is taken, and both are passed over without an exception, while
    // a negative size throws.
    pool.Resize(1);
    pool.Resize(INT_MAX);
    EXPECT_THROW(pool.Resize(-1), std::out_of_range);
    EXPECT_EQ(pool.Capacity(), 15);
    // Forced down to 3, the pool keeps the two that are out and has room for one inactive object,
    // the bottom one.
    pool.Resize(3, true);
    EXPECT_THAT(pool.CloneInactives(), ElementsAre(bottom));

    pool.Clear();
    EXPECT_EQ(pool.EmptyCount(), 3);
    EXPECT_FALSE(pool.Contains(bottom));
}

TEST_F(Pools, SurviveFailingGeneratorsAndDestroyedObjects) {
    const Testing::LogCapture log;
    EXPECT_THROW(Pool(origin, Pool::Generator(), 0), std::invalid_argument);
    // The generator fails once while the pool prepares its object and again in Get, hence two
    // logged errors and no exception.
    Pool failing(origin, [](PooledPebble*) -> PooledPebble* { throw std::runtime_error("no pebbles"); }, 1);
    EXPECT_EQ(failing.Get(), nullptr);
    EXPECT_THAT(log.errors, ElementsAre("no pebbles", "no pebbles"));

    Pool pool(origin, parent, 2);
    pool.Get();
    // Destroying the parent takes both clones with it, the one that is out and the one inside.
    Destroy(&parent->GetGameObject());
    engine.RunFrames(1);
    pool.ReturnAll();
    // No "returned" among the notices shows that this is a new object, not a prepared one.
    EXPECT_EQ(pool.Get()->notices, "made got ");
    EXPECT_EQ(pool.Count(), 1);
}

TEST_F(Pools, ResourcePoolCachesWhatLoadsAndReportsTheRestEachTime) {
    engine.AddAsset("note.txt", "hello");
    EXPECT_EQ(SimpleResourcePool<TextAsset>::GetResource("note")->text, "hello");

    const Testing::LogCapture log;
    // A failed load is not remembered, so asking again reports again.
    EXPECT_FALSE(SimpleResourcePool<GameObject>::GetResource("nothing"));
    EXPECT_FALSE(SimpleResourcePool<GameObject>::GetResource("nothing"));
    EXPECT_THAT(log.errors,
                testing::AllOf(testing::SizeIs(2),
                               testing::Each(testing::StartsWith("[SimpleResourcePool<GameObject>.GetResource]"))));
}

} // namespace
} // namespace Halvora::Util
