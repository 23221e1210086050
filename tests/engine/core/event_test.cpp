/*
 * Pins down what happens to references and event listeners when their objects die or when the list
 * changes in the middle of a call.
 */
#include "engine/core/event.h"

#include <gmock/gmock.h>

#include <set>

namespace Engine {
namespace {

using testing::ElementsAre;

struct Listener : Object {
    std::vector<int> heard;
    void Hear(int value) { heard.push_back(value); }
    void HearTwice(int value) { heard.push_back(value * 2); }
};

TEST(Ref, ReadsNullAfterItsTargetEvenWhenTheSlotIsReusedAndStaysAKey) {
    auto first = std::make_unique<Listener>();
    const Ref<Listener> ref = first.get();
    const std::set<Ref<Listener>> keys{ref};

    first.reset();
    Listener second;

    // The case proves nothing unless second took the freed slot: the dead reference must then read
    // null and still differ as a key from the newcomer.
    ASSERT_EQ(second.InstanceId().slot, ref.Id().slot);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(keys.contains(ref));
    EXPECT_FALSE(keys.contains(&second));
}

TEST(Event, RemovesByOwnerAndMethodAndForgetsDestroyedOwners) {
    Event<int> event;
    Listener stays;
    auto dies = std::make_unique<Listener>();
    event.Add(&stays, &Listener::Hear);
    event.Add(&stays, &Listener::HearTwice);
    event.Add(dies.get(), &Listener::Hear);

    event.Remove(&stays, &Listener::Hear);
    EXPECT_FALSE(event.Has(&stays, &Listener::Hear));
    EXPECT_TRUE(event.Has(&stays, &Listener::HearTwice));
    dies.reset();
    event.Raise(4);

    // HearTwice is what remains on stays, so 4 arrives as 8.
    EXPECT_THAT(stays.heard, ElementsAre(8));
    event.RemoveAll(&stays);
    EXPECT_FALSE(event.HasListeners());
}

TEST(Event, ListenersMaySubscribeUnsubscribeAndRaiseAgain) {
    Event<int> event;
    Listener meddler, dropped, added;
    event.Add(&meddler, [&](int) {
        // Leaving first keeps the inner raise from calling this listener again without end. The
        // listener added here hears the inner 2 but not the outer 1, which was already under way,
        // and the dropped one is removed before its turn.
        event.RemoveAll(&meddler);
        event.Remove(&dropped, &Listener::Hear);
        event.Add(&added, &Listener::Hear);
        event.Raise(2);
    });
    event.Add(&dropped, &Listener::Hear);

    event.Raise(1);

    EXPECT_THAT(dropped.heard, ElementsAre());
    EXPECT_THAT(added.heard, ElementsAre(2));
}

} // namespace
} // namespace Engine
