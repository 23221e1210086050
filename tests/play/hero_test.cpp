/*
 * Drives one game by text commands, quits it, then boots a second on the same data folder to
 * compare the hero's place.
 */
#include "support/driven_game.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

TEST(Hero, StandsUpWalksAndIsFoundInTheSamePlaceAfterAQuit) {
    const TemporaryFolder data;
    DrivenGame first(data);
    first.Do("boot");
    EXPECT_EQ(first.Do("state")["hero"]["state"], "StandUp");
    for (const char* command : {"wait 3", "press 270 600", "move 400 600", "wait 0.8", "release", "wait 1"})
        first.Do(command);
    const nlohmann::json left = first.Do("state");
    // A hero who never left the start, x 0, would match below even if nothing were saved.
    EXPECT_GT(left["hero"]["x"], 2);
    EXPECT_EQ(left["errors"], 0) << first.Log();
    ASSERT_EQ(first.Quit(), 0);

    DrivenGame second(data);
    second.Do("boot");
    const nlohmann::json found = second.Do("state")["hero"];
    EXPECT_NEAR(found["x"], left["hero"]["x"], 0.01);
    EXPECT_NEAR(found["z"], left["hero"]["z"], 0.01);
    // A fresh folder gives "StandUp" here.
    EXPECT_EQ(found["state"], "Idle");
}

} // namespace
} // namespace Testing
