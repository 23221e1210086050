/*
 * Checks that a listener registered for one event type hears each count of that type, zero
 * included, and nothing of another type or after it is unregistered.
 */
#include "guidance/global_event_manager.h"

#include "support/booted_game.h"

#include <gmock/gmock.h>

namespace Tavrel {
namespace {

using enum E_GlobalEventType;
using GlobalEvents = Testing::BootedGame;

struct Recorder {
    void Hear(E_GlobalEventType /*type*/, const IEventParam& report) {
        reports.push_back({report.EventParam(), report.LastIncreasedCount(), report.AccumulatedCount()});
    }

    std::vector<std::array<int, 3>> reports;
};

TEST_F(GlobalEvents, AListenerOfOneTypeHearsItsParametersAndOneSaturatingTotal) {
    Recorder recorder;
    GlobalEventManager::RegistListener_WithType(Kill_SpecificEnemy, &recorder, &Recorder::Hear);
    GlobalEventManager::AddEventCount(Kill_SpecificEnemy, 1, 7);
    GlobalEventManager::AddEventCount(Kill, 1, 0);
    GlobalEventManager::AddEventCount(Kill_SpecificEnemy, 0, 8);
    // The total already stands at 1, so adding INT32_MAX would overflow an int; the report shows
    // it held at INT32_MAX. The total belongs to the type, so the parameters 7, 8 and 9 all add to
    // the same one.
    GlobalEventManager::AddEventCount(Kill_SpecificEnemy, INT32_MAX, 9);
    GlobalEventManager::UnregistListener_WithType(Kill_SpecificEnemy, &recorder, &Recorder::Hear);
    GlobalEventManager::AddEventCount(Kill_SpecificEnemy, 1, 7);

    EXPECT_THAT(recorder.reports,
                testing::ElementsAre(std::array{7, 1, 1}, std::array{8, 0, 1}, std::array{9, INT32_MAX, INT32_MAX}));
}

} // namespace
} // namespace Tavrel
