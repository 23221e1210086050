#include "support/driven_game.h"
#include "support/straight_walker.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// A player walks between the camp's places by holding the stick toward the next one. No quest giver or shop stands
// where such a walk passes, so nothing opens on the way; a screen opens when the hero walks up to its giver or shop.
namespace Testing {
namespace {

struct Place {
    std::string name;
    double x, z;
};

constexpr const char* TUTORIAL = "World/Tutorial.template.json";
constexpr const char* BUILDINGS = "World/Buildings.template.json";

Place PlaceOf(const std::string& name, const std::string& templatePath, const std::string& child,
              const std::string& part = "") {
    const StraightWalker::Place at = StraightWalker::PlaceOf(templatePath, child, part);
    return {name, at.x, at.z};
}

// Where the hero stands at each of the camp's places, or on the trail just past the camp toward one.
const std::vector<Place> CAMP = {
    PlaceOf("the bonfire", TUTORIAL, "Arrow_BuildCampfire"),
    PlaceOf("the home chest", BUILDINGS, "Bonfire", "Zone"),
    PlaceOf("the smithy", BUILDINGS, "Smithy", "PurchasePlace"),
    PlaceOf("the monster box", TUTORIAL, "Arrow_BuildMonsterBox"),
    {"the pasture trail", 18, 15},
    {"the rocks trail", 18, -3},
    {"the coop trail", 27.5, 5},
};
// The trail from the glade, where the hero starts, to the camp.
const Place GLADE = {"the glade", 0, 0};
const Place TRAIL = {"the trail from the glade", 9, 1.5};

// The places round the camp that the tutorial's arrows lead to, and the doors of the home chest and of the smithy.
std::vector<Place> PlacesRoundTheCamp() {
    return {
        PlaceOf("the coop", TUTORIAL, "Arrow_CaptureChicken"),
        PlaceOf("the home chest", BUILDINGS, "Bonfire", "Zone"),
        PlaceOf("the bonfire", TUTORIAL, "Arrow_BuildCampfire"),
        PlaceOf("the monster box", TUTORIAL, "Arrow_BuildMonsterBox"),
        PlaceOf("the pasture", TUTORIAL, "Arrow_KillSheep"),
        PlaceOf("the quarry", TUTORIAL, "Arrow_PickStone"),
        PlaceOf("the warren", TUTORIAL, "Arrow_CaptureRabbit"),
        PlaceOf("the glade's first ring", TUTORIAL, "Arrow_GetWood"),
        PlaceOf("the smithy's door", BUILDINGS, "Smithy", "Zone"),
    };
}

// North of the glade, round the lock that opens the way to the fold, where a player coming back from the foxes or the
// bog turns for the camp.
const Place NORTH_OF_THE_GLADE[] = {
    {"the fold's trail", 6.6, 13},       {"the fold's trail by its lock", 4, 14}, {"the glade's lock", 2, 12},
    {"east of the glade's lock", 6, 11}, {"the glade's north", 0, 9.7},           {"the glade's north-west", -1.6, 11},
};

constexpr double ARRIVED = 0.3;
// A screen that opens within this of the place where the walk goes opens for the walk to it, not in passing.
constexpr double A_STEP = 1.2;

bool ShowsTheSmithysScreen(const nlohmann::json& state) {
    return StraightWalker::OpenScreen(state) == "Hud/Screens/ChestManagementView";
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

    // The hero gets there, and nothing opens before he is a step from it. A screen that opens as he arrives he closes
    // before he walks on.
    void ExpectToWalk(const std::string& route, const Place& to) {
        const StraightWalker::Walk walk = WalkStraightTo(to);
        EXPECT_EQ(StraightWalker::FaultsOf(walk), "") << route;
        if (!walk.opened.empty())
            EXPECT_LE(walk.openedShort, A_STEP)
                << route << ": " << walk.opened << " opened at (" << walk.openedAt.x << ", " << walk.openedAt.z << ")";
        game.Do("wait 1");
        if (!StraightWalker::OpenScreen(game.Do("state")).empty())
            game.Do("tap BTN_Close");
    }

    // Walks straight between every two of the places, both ways.
    void WalkBetweenEveryTwo(const std::vector<Place>& places) {
        const Place* at = nullptr;
        const auto walkTo = [&](const Place& to) {
            ExpectToWalk(fmt::format("from {} to {}", at ? at->name : "where he stood", to.name), to);
            at = &to;
        };
        for (const Place& from : places)
            for (const Place& to : places)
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
    ASSERT_TRUE(WalkIntoTheCamp());
    WalkBetweenEveryTwo(CAMP);
}

// The smithy stands built, and its door is one of the places.
TEST_F(Passing, NothingOpensNorDoesTheHeroStandStuckOrRockBetweenThePlacesRoundTheCampOnceTheSmithyIsBuilt) {
    ASSERT_EQ(game.Do("autoplay step PickUpEgg")["step"], "PickUpEgg");
    WalkBetweenEveryTwo(PlacesRoundTheCamp());
}

TEST_F(Passing, FromNorthOfTheGladeTheHeroWalksIntoTheCampWithoutRockingAndNothingOpens) {
    ASSERT_EQ(game.Do("autoplay step PickUpEgg")["step"], "PickUpEgg");
    const std::vector<Place> places = PlacesRoundTheCamp();
    const Place& ring = places[7];
    for (const Place& start : NORTH_OF_THE_GLADE)
        for (const Place& camp : {places[1], places[2], places[3]}) {
            ASSERT_TRUE(WalkStraightTo(ring).arrived);
            ASSERT_TRUE(WalkStraightTo(start).arrived) << start.name;
            ExpectToWalk(fmt::format("from {} to {}", start.name, camp.name), camp);
        }
}

TEST_F(Passing, NoQuestViewOpensOnTheWayBetweenTheGladeAndAnyOfTheCampsPlaces) {
    ASSERT_TRUE(WalkIntoTheCamp());
    for (const Place& place : CAMP) {
        for (const Place* leg : {&TRAIL, &GLADE, &TRAIL, &place}) {
            const StraightWalker::Walk walk = WalkStraightTo(*leg);
            EXPECT_EQ(walk.opened, "") << "to " << leg->name << " on the way between the glade and " << place.name;
            ASSERT_TRUE(walk.arrived) << leg->name;
        }
    }
}

TEST_F(Passing, WalkingUpToTheGuideOpensHisQuest) {
    const nlohmann::json guide = game.Do("state")["givers"]["Guide"];
    ASSERT_TRUE(guide.is_object());
    for (const Place& from : {CAMP[1], CAMP[3]}) {
        ASSERT_TRUE(WalkStraightTo(from).arrived);
        EXPECT_EQ(WalkStraightTo({"the guide", guide["x"].get<double>(), guide["z"].get<double>()}).opened,
                  "Hud/Popups/MainQuestView")
            << "from " << from.name;
        game.Do("tap BTN_Close");
    }
}

// The smithy is finished while the hero stands on its pad, paying the last of its price; its door is that same spot.
// Standing on, he is asked for nothing; once he has stepped off and on again, the smithy's screen opens.
TEST(PassingBuildings, TheSmithyFinishedUnderTheHeroOpensOnlyOnceHeStepsOffAndOnAgain) {
    const Place door = PlaceOf("the smithy's door", BUILDINGS, "Smithy", "Zone");
    const Place aside = PlaceOf("the bonfire", TUTORIAL, "Arrow_BuildCampfire");
    constexpr double ON_THE_DOOR = 0.6;
    const TemporaryFolder data;
    DrivenGame game(data);
    game.Do("boot");
    const nlohmann::json built = game.Do("autoplay step IncubatorBuilt");
    ASSERT_EQ(built["step"], "IncubatorBuilt");
    const auto hero = built["hero"];
    ASSERT_LT(std::hypot(hero["x"].get<double>() - door.x, hero["z"].get<double>() - door.z), ON_THE_DOOR)
        << "the smithy was not finished with the hero on its door";

    for (int second = 1; second <= 4; ++second) {
        game.Do("wait 1");
        EXPECT_FALSE(ShowsTheSmithysScreen(game.Do("state"))) << "after " << second << " s standing on";
    }

    StraightWalker walker(game);
    ASSERT_TRUE(walker.WalkTo({aside.x, aside.z}, ARRIVED).arrived);
    game.Do("wait 1");
    EXPECT_FALSE(ShowsTheSmithysScreen(game.Do("state")));
    ASSERT_TRUE(walker.WalkTo({door.x, door.z}, ARRIVED).arrived);
    game.Do("wait 1");
    EXPECT_TRUE(ShowsTheSmithysScreen(game.Do("state")));
    EXPECT_EQ(game.Do("state")["errors"], 0) << game.Log();
}

} // namespace
} // namespace Testing
