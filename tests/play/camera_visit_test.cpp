#include "support/driven_game.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

// A new player through the tutorial on each shape of screen: the camera's visits that the tutorial's steps and the
// quests make, and the one that a tap on a quest's panel asks for, rest with their places clear of the HUD.
namespace Testing {
namespace {

struct Shape {
    int width;
    int height;

    friend void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.width << "x" << shape.height; }
};

struct Visit {
    const char* command;
    // The object that the camera visits.
    const char* place;
};

constexpr Visit VISITS[] = {
    {"autoplay step BuildCampfire", "Arrow_BuildCampfire"},
    {"autoplay step KillSheep", "CH_Spawn_Lamb_1"},
    {"autoplay step KillSheep_2", "CH_Spawn_Lamb_1"},
    {"autoplay step PickStone", "Arrow_PickStone"},
    {"autoplay step BuildMonsterBox", "Arrow_BuildMonsterBox"},
    {"autoplay step CaptureSheep", "CH_Spawn_Lamb_1"},
    {"autoplay step CaptureChicken", "CH_Spawn_Chicken_1"},
    {"tap BTN_Progress", "CH_Spawn_Chicken_1"},
    {"autoplay step CaptureRabbit", "CH_Spawn_Rabbit"},
    {"autoplay step BuildIncubator", "Arrow_BuildIncubator"},
    {"autoplay step PickUpEgg", "Arrow_PickUpEgg"},
};

// Of the screen's width: the ground that shows at least between a visited place and a widget or the screen's side.
constexpr double LEAST_GAP = 0.01;
constexpr double LOOK_SECONDS = 0.1;
// Longer than the slowest glide and the change of view that comes with it.
constexpr double SETTLING_SECONDS = 4;

struct Area {
    double x, y, w, h;
};

Area AreaOf(const nlohmann::json& json) {
    return {json["x"].get<double>(), json["y"].get<double>(), json["w"].get<double>(), json["h"].get<double>()};
}

// How much ground shows between the two, the most along either axis; negative when they overlap.
double Gap(const Area& a, const Area& b) {
    return std::max({b.x - (a.x + a.w), a.x - (b.x + b.w), b.y - (a.y + a.h), a.y - (b.y + b.h)});
}

std::string Describe(const Area& area) {
    return fmt::format("({:.0f}, {:.0f}) {:.0f}x{:.0f}", area.x, area.y, area.w, area.h);
}

// What the place is too near or under, or empty when it is clear.
std::string Crowding(const Area& place, const nlohmann::json& state, const Shape& shape) {
    const double least = LEAST_GAP * shape.width;
    if (place.x < least || place.y < least || place.x + place.w > shape.width - least ||
        place.y + place.h > shape.height - least)
        return "the screen's side";
    for (const nlohmann::json& cover : state["covers"])
        if (Gap(place, AreaOf(cover)) < least)
            return "the widget at " + Describe(AreaOf(cover));
    for (const nlohmann::json& button : state["buttons"])
        if (Gap(place, AreaOf(button)) < least)
            return "the button " + button["name"].get<std::string>();
    return {};
}

class TutorialVisits : public testing::TestWithParam<Shape> {};

TEST_P(TutorialVisits, EachRestsWithItsPlaceClearOfTheHud) {
    const Shape shape = GetParam();
    const TemporaryFolder data;
    DrivenGame game(data, {"--size", fmt::format("{}x{}", shape.width, shape.height)});
    game.Do("boot");
    for (const auto& [command, place] : VISITS) {
        SCOPED_TRACE(command);
        // A tap asks for a visit of its own once the last has come back to the hero.
        for (double spent = 0; spent < SETTLING_SECONDS && !game.Do("state")["visit"].is_null(); spent += LOOK_SECONDS)
            game.Do(fmt::format("wait {}", LOOK_SECONDS));
        game.Do(command);
        nlohmann::json state = game.Do("state");
        for (double spent = 0; spent < SETTLING_SECONDS; spent += LOOK_SECONDS) {
            const nlohmann::json& visit = state["visit"];
            if (!visit.is_null() && visit["name"] == place && visit["settled"] == true)
                break;
            game.Do(fmt::format("wait {}", LOOK_SECONDS));
            state = game.Do("state");
        }
        const nlohmann::json& visit = state["visit"];
        ASSERT_TRUE(!visit.is_null() && visit["name"] == place && visit["settled"] == true && visit.contains("x"))
            << "the camera does not rest on " << place << ": " << visit.dump();
        const Area shown = AreaOf(visit);
        EXPECT_EQ(Crowding(shown, state, shape), "") << place << " at " << Describe(shown);
    }
    EXPECT_EQ(game.Do("state")["errors"], 0) << game.Log();
    EXPECT_EQ(game.Quit(), 0) << game.Log();
}

INSTANTIATE_TEST_SUITE_P(On, TutorialVisits, testing::Values(Shape{540, 960}, Shape{450, 1050}, Shape{720, 960}),
                         [](const testing::TestParamInfo<Shape>& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

} // namespace
} // namespace Testing
