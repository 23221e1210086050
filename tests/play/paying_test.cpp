#include "support/driven_game.h"
#include "support/paths.h"
#include "support/straight_walker.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>

// Whatever moment of paying for a building the game is killed at, the next launch holds what an orderly quit at that
// moment would have kept, less the few units that were still flying to the place. With TAVREL_ENDURANCE=long many more
// moments are tried.
namespace Testing {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;
using Totals = std::map<std::string, int>;

// A unit leaves the hero every 0.06 s and lands 0.3 s later, so no more than this are ever on their way.
constexpr int MOST_UNITS_IN_THE_AIR = 6;
// The autoplayer walks the hero to the next place to pay at, in these turns. Once it stands there, it pays on by itself
// while the frames run.
constexpr const char* TURN = "autoplay for 0.5";
constexpr const char* FRAME = "wait 0.016";
constexpr int MOST_COMMANDS = 10000;
// Paying ends when the hero has stood still this long without a unit in the air.
constexpr int FRAMES_OF_NO_PAYING = 30;
// What is looked for: a spell of paying that has at least this many moments with units in the air.
constexpr int LEAST_MOMENTS = 30;

bool IsLong() {
    return std::getenv("TAVREL_ENDURANCE") != nullptr;
}

Files ReadFiles(const TemporaryFolder& data) {
    Files files;
    for (const auto& file : fs::directory_iterator(data.Path()))
        if (file.is_regular_file())
            files[file.path().filename()] = data.Read(file.path().filename());
    return files;
}

void WriteFiles(const TemporaryFolder& data, const Files& files) {
    for (const auto& [name, bytes] : files)
        data.Write(name, bytes);
}

// All of each resource that the game holds, wherever it is.
Totals TotalsOf(const nlohmann::json& state) {
    Totals totals;
    for (const auto& [kind, holders] : state.at("owned").items())
        for (const auto& [holder, amount] : holders.items())
            totals[kind] += amount.get<int>();
    return totals;
}

int SumOf(const nlohmann::json& state, const char* holder) {
    int sum = 0;
    for (const auto& [kind, holders] : state.at("owned").items())
        sum += holders.value(holder, 0);
    return sum;
}

int FlyingToPlaces(const nlohmann::json& state) {
    return SumOf(state, "flying");
}

int AmountOf(const Totals& totals, const std::string& kind) {
    const auto found = totals.find(kind);
    return found == totals.end() ? 0 : found->second;
}

std::string Describe(const Totals& totals) {
    std::string text;
    for (const auto& [kind, amount] : totals)
        text += fmt::format("{} {}, ", kind, amount);
    return text;
}

// The commands that were played, and after how many of them units were on their way to a place.
struct Paid {
    std::vector<std::string> commands;
    std::vector<std::size_t> moments;
};

class Paying : public testing::TestWithParam<std::string> {
protected:
    // The game as it was stored when the tutorial reached the step.
    static Files SaveAtStep(const std::string& step) {
        const TemporaryFolder data;
        DrivenGame game(data);
        game.Do("boot");
        game.Do("autoplay step " + step);
        EXPECT_EQ(game.Quit(), 0) << game.Log();
        return ReadFiles(data);
    }

    // Plays on from the save until the hero has paid for a while, standing still after each turn that leaves it idle,
    // as it is on a place.
    static Paid PlayUntilPaying(const Files& save) {
        const TemporaryFolder data;
        WriteFiles(data, save);
        DrivenGame game(data);
        game.Do("boot");
        Paid paid;
        while (paid.moments.size() < LEAST_MOMENTS && paid.commands.size() < MOST_COMMANDS) {
            paid.moments.clear();
            paid.commands.emplace_back(TURN);
            if (game.Do(TURN)["hero"]["state"] != "Idle")
                continue;
            for (int still = 0; still < FRAMES_OF_NO_PAYING; ++still) {
                paid.commands.emplace_back(FRAME);
                game.Do(FRAME);
                if (FlyingToPlaces(game.Do("state")) > 0) {
                    paid.moments.push_back(paid.commands.size());
                    still = -1;
                }
            }
        }
        EXPECT_EQ(game.Quit(), 0) << game.Log();
        return paid;
    }

    // Plays the first commands from the save, ends the game, and tells what the next launch holds.
    static Totals KeptAfter(const Files& save, const Paid& paid, std::size_t count, bool killed) {
        const TemporaryFolder data;
        WriteFiles(data, save);
        {
            DrivenGame game(data);
            game.Do("boot");
            for (std::size_t i = 0; i < count; ++i)
                game.Do(paid.commands[i]);
            if (killed)
                game.Do("kill");
            EXPECT_EQ(game.Quit(), 0) << game.Log();
        }
        DrivenGame next(data);
        next.Do("boot");
        const nlohmann::json state = next.Do("state");
        EXPECT_EQ(state.value("errors", -1), 0) << next.Log();
        EXPECT_EQ(next.Quit(), 0) << next.Log();
        return TotalsOf(state);
    }
};

TEST_P(Paying, AKillLosesNoMoreThanTheUnitsInTheAir) {
    const Files save = SaveAtStep(GetParam());
    const Paid paid = PlayUntilPaying(save);
    ASSERT_GE(paid.moments.size(), LEAST_MOMENTS) << "no spell of paying in " << MOST_COMMANDS << " commands";

    // Moments spread over the spell: a few in the short form, many in the long one.
    const std::size_t stride = std::max<std::size_t>(paid.moments.size() / (IsLong() ? 40 : 3), 1);
    for (std::size_t i = stride / 2; i < paid.moments.size(); i += stride) {
        const std::size_t count = paid.moments[i];
        SCOPED_TRACE(fmt::format("after {} commands", count));
        const Totals quit = KeptAfter(save, paid, count, false);
        const Totals killed = KeptAfter(save, paid, count, true);
        Totals kinds = quit;
        kinds.insert(killed.begin(), killed.end());
        for (const auto& [kind, unused] : kinds) {
            const int lost = AmountOf(quit, kind) - AmountOf(killed, kind);
            EXPECT_TRUE(lost >= 0 && lost <= MOST_UNITS_IN_THE_AIR)
                << kind << ": quit kept " << Describe(quit) << "kill kept " << Describe(killed);
        }
    }
}

// The campfire and the incubator are paid for in wood, the monster box in rock.
INSTANTIATE_TEST_SUITE_P(From, Paying, testing::Values("BuildCampfire", "BuildMonsterBox", "BuildIncubator"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

nlohmann::json ReadAsset(const std::string& path) {
    std::ifstream file(SourceFolder() + "/assets/" + path);
    return nlohmann::json::parse(file);
}

const nlohmann::json& Child(const nlohmann::json& parent, const std::string& name) {
    for (const nlohmann::json& child : parent["children"])
        if (child.value("name", "") == name)
            return child;
    throw std::runtime_error("no " + name);
}

// A building's pay pad as it is drawn: its middle, and half the width of its frame.
struct Pad {
    StraightWalker::Place middle;
    double reach = 0;
};

Pad PadOf(const std::string& building) {
    const nlohmann::json buildings = ReadAsset("World/Buildings.template.json");
    const nlohmann::json place = ReadAsset("ArcadeWorld/Places/PurchasePlace.template.json");
    const nlohmann::json& placed = Child(buildings, building);
    const nlohmann::json& offset = placed["overrides"]["PurchasePlace"]["position"];
    const nlohmann::json& drawing = Child(place, "Pad");
    const double frame = Child(drawing, "Frame")["components"]["RectTransform"]["_size"].get<double>();
    return {{placed["position"][0].get<double>() + offset[0].get<double>(),
             placed["position"][2].get<double>() + offset[2].get<double>()},
            frame * drawing["scale"].get<double>() / 2};
}

double HeroBody() {
    return ReadAsset("Characters/Unit.template.json")["components"]["SphereCollider"]["_radius"].get<double>();
}

std::string CostOf(const std::string& building) {
    const nlohmann::json components = ReadAsset("ArcadeWorld/Buildings/" + building + ".template.json")["components"];
    return components.front()["_needCostType"].get<std::string>();
}

int PaidAndFlying(const nlohmann::json& state) {
    return SumOf(state, "paid") + FlyingToPlaces(state);
}

struct Building {
    const char* step;
    const char* name;

    friend void PrintTo(const Building& building, std::ostream* out) { *out << building.name; }
};

// A new player walks up to the pad from the camera's side and stops as soon as his feet are on its rim.
class PadRim : public testing::TestWithParam<Building> {
protected:
    // Where the finger goes down, and how far it is held up the screen, which is north.
    static constexpr int FINGER_X = 270;
    static constexpr int FINGER_Y = 720;
    static constexpr int STICK_REACH = 90;
    static constexpr const char* FRAME = "wait 0.0167";
    static constexpr double STOPPING = 1;

    // Holds the stick north until the hero is at or beyond the line, lets go, and tells where he stopped.
    static double WalkNorthTo(DrivenGame& game, double line) {
        game.Do(fmt::format("press {} {}", FINGER_X, FINGER_Y));
        game.Do(fmt::format("move {} {}", FINGER_X, FINGER_Y - STICK_REACH));
        double z = StraightWalker::HeroAt(game).z;
        for (int frame = 0; z < line && frame < 600; ++frame) {
            game.Do(FRAME);
            z = StraightWalker::HeroAt(game).z;
        }
        game.Do("release");
        game.Do(fmt::format("wait {}", STOPPING));
        return StraightWalker::HeroAt(game).z;
    }
};

TEST_P(PadRim, AHeroWhoStopsWithHisFeetOnTheLowerRimPays) {
    // How far his feet are meant to reach over the rim, and the most that they may miss that by: his middle stays short
    // of the rim.
    constexpr double OVER_THE_RIM = 0.15;
    constexpr double MISS = 0.12;
    // The hero walks on a little once the finger comes up, about this far at first; each walk that stops elsewhere
    // than meant tells better.
    constexpr double WALKS_ON = 0.5;
    constexpr int TRIES = 5;
    const TemporaryFolder data;
    DrivenGame game(data);
    game.Do("boot");
    game.Do("autoplay step " + std::string(GetParam().step));
    const Pad pad = PadOf(GetParam().name);
    const double rim = pad.middle.z - pad.reach;
    const double goal = rim + OVER_THE_RIM - HeroBody();

    StraightWalker walker(game);
    double walksOn = WALKS_ON;
    double stopped = 0;
    int paidBefore = 0;
    for (int tries = 0; tries < TRIES; ++tries) {
        ASSERT_TRUE(walker.WalkTo({pad.middle.x, rim - 3}, 0.2).arrived);
        game.Do(fmt::format("wait {}", STOPPING));
        const nlohmann::json before = game.Do("state");
        paidBefore = PaidAndFlying(before);
        const nlohmann::json held = before["owned"].value(CostOf(GetParam().name), nlohmann::json::object());
        ASSERT_GT(held.value("account", 0) + held.value("cargo", 0), 0) << "the hero has nothing to pay with";
        stopped = WalkNorthTo(game, goal - walksOn);
        if (std::abs(stopped - goal) <= MISS)
            break;
        walksOn += stopped - goal;
    }
    ASSERT_NEAR(stopped, goal, MISS) << "the hero's feet stopped elsewhere than on the rim";
    ASSERT_LT(std::abs(game.Do("state")["hero"]["x"].get<double>() - pad.middle.x), pad.reach);

    game.Do("wait 1");
    EXPECT_GT(PaidAndFlying(game.Do("state")), paidBefore) << "the hero at " << stopped << ", the rim at " << rim;
    EXPECT_EQ(game.Quit(), 0) << game.Log();
}

INSTANTIATE_TEST_SUITE_P(Of, PadRim,
                         testing::Values(Building{"BuildCampfire", "Bonfire"},
                                         Building{"BuildMonsterBox", "MonsterBox"},
                                         Building{"BuildIncubator", "Smithy"}),
                         [](const testing::TestParamInfo<Building>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Testing
