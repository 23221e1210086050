#include "support/driven_game.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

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

} // namespace
} // namespace Testing
