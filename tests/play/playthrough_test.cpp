/*
 * Lets the autoplayer play long stretches of the game and checks their pace, that drawing changes
 * nothing, and that an egg keeps hatching between two launches. The pace comes from the frame
 * number in the state that a command answers with, so the speed of the machine does not count. The
 * waits between gains are read from the log instead.
 */
#include "support/driven_game.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Testing {
namespace {

// Sixty frames make a second of play, so frame 7200 is minute 2.
constexpr double FRAMES_A_MINUTE = 60 * 60;

double Minutes(const nlohmann::json& state) {
    return state["frame"].get<double>() / FRAMES_A_MINUTE;
}

// The longest time, in minutes of play, between two of the gains that the autoplayer has noted.
double LongestWaitForAGain(const std::string& log) {
    // Counting starts at 0:00, so gains at 1:30 and 4:00 make waits of 1.5 and 2.5 minutes. The
    // time after the last gain is left out.
    double last = 0;
    double longest = 0;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        int minutes = 0;
        int seconds = 0;
        if (line.find(" gained ") == std::string::npos ||
            std::sscanf(line.c_str(), "timeline %d:%d", &minutes, &seconds) != 2)
            continue;
        const double now = minutes + seconds / 60.0;
        longest = std::max(longest, now - std::exchange(last, now));
    }
    // With no gain noted the answer is infinite, so such a log fails the pace check instead of
    // passing it.
    return last > 0 ? longest : INFINITY;
}

TEST(Playthrough, ANewGameIsPlayedToTheLastBossAtAGoodPace) {
    const TemporaryFolder data;
    DrivenGame game(data);

    EXPECT_LT(Minutes(game.Do("autoplay step CampfireBuilt")), 2);
    EXPECT_EQ(game.Do("autoplay step MonsterBallUpgraded")["errors"], 0);
    const nlohmann::json taught = game.Do("autoplay step EggHatched");
    EXPECT_GE(taught["allies"], 3);
    EXPECT_GT(Minutes(taught), 10);
    EXPECT_LT(Minutes(taught), 25);

    const nlohmann::json end = game.Do("autoplay end");
    EXPECT_EQ(end["stage"], 5);
    EXPECT_EQ(end["errors"], 0) << game.Log();
    EXPECT_GT(Minutes(end), 90);
    EXPECT_LT(Minutes(end), 240);
    EXPECT_LE(LongestWaitForAGain(game.Log()), 5) << game.Log();

    EXPECT_GT(game.Do("autoplay stage 2")["hero"]["x"], 50);
}

TEST(Playthrough, OneSeedGivesOneGameWhetherOrNotItIsDrawn) {
    const TemporaryFolder firstData;
    const TemporaryFolder secondData;
    DrivenGame first(firstData);
    DrivenGame second(secondData);
    first.Do("autoplay step KillSheep_2");
    second.Do("autoplay step KillSheep_2");

    second.Do("shot " + (secondData.Path() / "shot.png").string());

    EXPECT_EQ(first.Do("autoplay step EggHatched"), second.Do("autoplay step EggHatched"));
}

TEST(Playthrough, AnEggHatchesWhileTheGameIsClosed) {
    const TemporaryFolder data;
    DrivenGame first(data);
    first.Do("autoplay step EggDelivered");
    // A data folder takes one running copy at a time, so the first launch must end before the
    // second opens it.
    ASSERT_EQ(first.Quit(), 0);

    DrivenGame second(data, {"--clock", "2026-01-02T10:00:00"});
    const nlohmann::json hatched = second.Do("autoplay step EggHatched");

    // Less than the egg's own time.
    EXPECT_LT(Minutes(hatched), 0.4);
    EXPECT_EQ(hatched["errors"], 0) << second.Log();
}

} // namespace
} // namespace Testing
