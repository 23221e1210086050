#include "support/driven_game.h"
#include "support/straight_walker.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ranges>

// A player walks between the camp's places by holding the stick toward the next one. No quest giver stands where such
// a walk passes, so no quest view opens on the way; one opens when the hero walks up to its giver.
namespace Testing {
namespace {

struct Place {
    const char* name;
    double x, z;
};

// Where the hero stands at each of the camp's places, or on the trail just past the camp toward one.
constexpr Place CAMP[] = {
    {"the bonfire", 18, 4.6},     {"the home chest", 15.2, 5.2}, {"the smithy", 21.6, 8.7},
    {"the monster box", 14.6, 9}, {"the pasture trail", 18, 15}, {"the rocks trail", 18, -3},
    {"the coop trail", 27.5, 5},
};
// The trail from the glade, where the hero starts, to the camp.
constexpr Place GLADE = {"the glade", 0, 0};
constexpr Place TRAIL = {"the trail from the glade", 9, 1.5};

constexpr double ARRIVED = 0.3;
// The hero may stop this long, as a player's finger wavers; longer is standing stuck.
constexpr double LONGEST_PAUSE = 0.5;

bool ShowsTheSmithysScreen(const nlohmann::json& state) {
    return std::ranges::any_of(state["buttons"], [](const nlohmann::json& button) {
        return button["path"].get<std::string>().starts_with("Hud/Screens/ChestManagementView/");
    });
}

class Passing : public testing::Test {
protected:
    void SetUp() override {
        game.Do("boot");
        // The rocks, the pasture and the coop are open, and the guide has moved to the camp with a quest to show.
        game.Do("autoplay step CaptureChicken");
    }

    // The tutorial's step leaves the hero by the fold, north of the camp: he comes in by the pasture's trail.
    bool WalkIntoTheCamp() { return WalkStraightTo(CAMP[4]).arrived && WalkStraightTo(CAMP[0]).arrived; }

    StraightWalker::Walk WalkStraightTo(const Place& place) {
        return StraightWalker(game).WalkTo({place.x, place.z}, ARRIVED);
    }

    // Walks straight between every two of the camp's places, both ways: the hero arrives without standing stuck, and
    // no quest view opens on the way.
    void WalkBetweenEveryTwoPlaces() {
        ASSERT_TRUE(WalkIntoTheCamp());
        const Place* at = &CAMP[0];
        const auto walkTo = [&](const Place& to) {
            const StraightWalker::Walk walk = WalkStraightTo(to);
            const std::string route = fmt::format("from {} to {}", at->name, to.name);
            EXPECT_EQ(walk.popup, "") << route;
            EXPECT_TRUE(walk.arrived) << route << ": stopped at (" << walk.end.x << ", " << walk.end.z << ")";
            EXPECT_LE(walk.longestStill, LONGEST_PAUSE) << route << ": stood " << walk.longestStill << " s at ("
                                                        << walk.stillAt.x << ", " << walk.stillAt.z << ")";
            at = &to;
            // A built smithy opens its screen to a hero who steps on its door, and he closes it before walking on.
            game.Do("wait 1");
            if (ShowsTheSmithysScreen(game.Do("state")))
                game.Do("tap BTN_Close");
        };
        for (const Place& from : CAMP)
            for (const Place& to : CAMP)
                if (&from < &to) {
                    if (at != &from)
                        walkTo(from);
                    walkTo(to);
                    walkTo(from);
                }
        EXPECT_EQ(game.Do("state")["errors"], 0) << game.Log();
    }

    const TemporaryFolder data;
    DrivenGame game{data};
};

TEST_F(Passing, NoQuestViewOpensOnAStraightWalkBetweenTwoOfTheCampsPlaces) {
    WalkBetweenEveryTwoPlaces();
}

// The smithy stands on its pad now, and its door is one of the places.
TEST_F(Passing, NoQuestViewOpensNorDoesTheHeroStandStuckBetweenTheCampsPlacesOnceTheSmithyIsBuilt) {
    ASSERT_EQ(game.Do("autoplay step IncubatorBuilt")["step"], "IncubatorBuilt");
    WalkBetweenEveryTwoPlaces();
}

TEST_F(Passing, NoQuestViewOpensOnTheWayBetweenTheGladeAndAnyOfTheCampsPlaces) {
    ASSERT_TRUE(WalkIntoTheCamp());
    for (const Place& place : CAMP) {
        for (const Place* leg : {&TRAIL, &GLADE, &TRAIL, &place}) {
            const StraightWalker::Walk walk = WalkStraightTo(*leg);
            EXPECT_EQ(walk.popup, "") << "to " << leg->name << " on the way between the glade and " << place.name;
            ASSERT_TRUE(walk.arrived) << leg->name;
        }
    }
}

TEST_F(Passing, WalkingUpToTheGuideOpensHisQuest) {
    const nlohmann::json guide = game.Do("state")["givers"]["Guide"];
    ASSERT_TRUE(guide.is_object());
    for (const Place& from : {CAMP[1], CAMP[3]}) {
        ASSERT_TRUE(WalkStraightTo(from).arrived);
        EXPECT_EQ(WalkStraightTo({"the guide", guide["x"].get<double>(), guide["z"].get<double>()}).popup.substr(0, 13),
                  "MainQuestView")
            << "from " << from.name;
        game.Do("tap BTN_Close");
    }
}

// The smithy is finished while the hero stands on its pad, paying the last of its price; its door is that same spot.
// Standing on, he is asked for nothing; once he has stepped off and on again, the smithy's screen opens.
TEST(PassingBuildings, TheSmithyFinishedUnderTheHeroOpensOnlyOnceHeStepsOffAndOnAgain) {
    constexpr Place DOOR = CAMP[2];
    constexpr Place ASIDE = {"a few steps south of the smithy's door", DOOR.x, DOOR.z - 3};
    constexpr double ON_THE_DOOR = 0.6;
    const TemporaryFolder data;
    DrivenGame game(data);
    game.Do("boot");
    const nlohmann::json built = game.Do("autoplay step IncubatorBuilt");
    ASSERT_EQ(built["step"], "IncubatorBuilt");
    const auto hero = built["hero"];
    ASSERT_LT(std::hypot(hero["x"].get<double>() - DOOR.x, hero["z"].get<double>() - DOOR.z), ON_THE_DOOR)
        << "the smithy was not finished with the hero on its door";

    for (int second = 1; second <= 4; ++second) {
        game.Do("wait 1");
        EXPECT_FALSE(ShowsTheSmithysScreen(game.Do("state"))) << "after " << second << " s standing on";
    }

    StraightWalker walker(game);
    ASSERT_TRUE(walker.WalkTo({ASIDE.x, ASIDE.z}, ARRIVED).arrived);
    game.Do("wait 1");
    EXPECT_FALSE(ShowsTheSmithysScreen(game.Do("state")));
    ASSERT_TRUE(walker.WalkTo({DOOR.x, DOOR.z}, ARRIVED).arrived);
    game.Do("wait 1");
    EXPECT_TRUE(ShowsTheSmithysScreen(game.Do("state")));
    EXPECT_EQ(game.Do("state")["errors"], 0) << game.Log();
}

} // namespace
} // namespace Testing
