#include "support/paths.h"
#include "support/straight_walker.h"

#include <fmt/chrono.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

// A new player holds the stick toward the field arrow, or toward the place that a quest names, and walks in a straight
// line. Each step of the first hour is begun as the autoplayer reaches it, and then walked that way.
namespace Testing {
namespace {

// The hero may stop this long, as a player's finger wavers; longer is standing stuck.
constexpr double LONGEST_PAUSE = 0.5;

nlohmann::json ReadAsset(const std::string& path) {
    std::ifstream file(SourceFolder() + "/assets/" + path);
    return nlohmann::json::parse(file);
}

StraightWalker::Place PlaceOf(const std::string& templatePath, const std::string& name) {
    const nlohmann::json placed = ReadAsset(templatePath);
    for (const nlohmann::json& child : placed["children"])
        if (child["name"] == name)
            return {child["position"][0].get<double>(), child["position"][2].get<double>()};
    throw std::runtime_error(templatePath + " has no " + name);
}

struct Leg {
    // The tutorial's step, or else the quest, at whose start the walk begins.
    const char* step = nullptr;
    int quest = 0;
    // The arrow of that step, or the spawn group that the quest sends the hero to.
    const char* place;
    double arrivalRadius;
    // The spawn group where the quest before this one was done, when a player begins this one there rather than where
    // the autoplayer happens to stand.
    const char* from = nullptr;
    // Where the sea between the islands bars the straight line, the turns of the way that the game leads instead,
    // walked in order before the place when the hero begins across the strait from it; each is held toward and must be
    // reached in the same way.
    std::vector<StraightWalker::Place> via = {};
};

// The turns of a way that leaves the meadow by the east bridge: those before it, then from the meadow's shore along the
// strait to the east landing, north over the bridge and through the gate, then those beyond.
std::vector<StraightWalker::Place> ByTheEastBridge(std::initializer_list<StraightWalker::Place> before,
                                                   std::initializer_list<StraightWalker::Place> beyond = {}) {
    std::vector<StraightWalker::Place> turns(before);
    turns.insert(turns.end(), {{48, 4}, {56, -1.5}, {64, -2}, {67, 2}, {67, 14}});
    turns.insert(turns.end(), beyond);
    return turns;
}

// The desert's island lies north of the strait and east of the meadow.
bool InTheDesert(StraightWalker::Place place) {
    return place.x >= 57 && place.z >= 8;
}

// From the camp along its east trail, over the bridge, past the caravan and on.
std::vector<StraightWalker::Place> FromTheCamp(std::initializer_list<StraightWalker::Place> beyond) {
    std::vector<StraightWalker::Place> turns = ByTheEastBridge({{27.8, 5}, {41, 5}}, {{67, 19}});
    turns.insert(turns.end(), beyond);
    return turns;
}

// The place of a building is where one stands to pay for it; a group's is the middle of its clearing.
constexpr double AT_A_SITE = 0.8;
constexpr double IN_A_CLEARING = 2.5;

const Leg LEGS[] = {
    {"GetWood", 0, "Arrow_GetWood", AT_A_SITE},
    {"BuildCampfire", 0, "Arrow_BuildCampfire", AT_A_SITE},
    {"KillSheep", 0, "Arrow_KillSheep", IN_A_CLEARING},
    {"KillSheep_2", 0, "Arrow_KillSheep_2", IN_A_CLEARING},
    {"PickStone", 0, "Arrow_PickStone", AT_A_SITE},
    {"BuildMonsterBox", 0, "Arrow_BuildMonsterBox", AT_A_SITE},
    {"CaptureSheep", 0, "Arrow_CaptureSheep", IN_A_CLEARING},
    {"CaptureChicken", 0, "Arrow_CaptureChicken", IN_A_CLEARING},
    {"CaptureRabbit", 0, "Arrow_CaptureRabbit", IN_A_CLEARING},
    {"BuildIncubator", 0, "Arrow_BuildIncubator", AT_A_SITE},
    {"PickUpEgg", 0, "Arrow_PickUpEgg", AT_A_SITE},
    {"EggPickedUp", 0, "Arrow_EggPickedUp", AT_A_SITE},
    {nullptr, 19, "CH_Spawn_Cat", IN_A_CLEARING},
    {nullptr, 20, "CH_Spawn_Penguin_1", IN_A_CLEARING, "CH_Spawn_Cat"},
    {nullptr, 21, "CH_Spawn_YellowPanda", IN_A_CLEARING, "CH_Spawn_Penguin_1"},
    {nullptr, 102, "CH_Spawn_Cat", IN_A_CLEARING},
    {nullptr, 23, "CH1_Spawn_Mushroom", IN_A_CLEARING},
    {nullptr, 24, "CH_Spawn_Fox", IN_A_CLEARING},
    // The quest's camera shows the first slime of its kind, the one in the bog.
    {nullptr, 26, "CH1_Spawn_Slime_1", IN_A_CLEARING},
    // The sea parts the meadow from the desert: the way runs by the crossroads to the shore, and over the east bridge.
    {nullptr, 27, "CH2_Spawn_Spider", IN_A_CLEARING, "CH1_Spawn_Slime_1", ByTheEastBridge({{18, 36.5}})},
    {nullptr, 28, "CH2_Spawn_Cactus", IN_A_CLEARING},
    // These may begin at the camp, where the upgrades that a quest before asks for are bought: their ways then leave
    // the meadow by the same bridge and go on up the desert's west road.
    {nullptr, 30, "CH_Spawn_Stingray", IN_A_CLEARING, nullptr, FromTheCamp({{66.5, 33}})},
    {nullptr, 32, "CH2_Spawn_Spider_Elite", IN_A_CLEARING, nullptr, FromTheCamp({{66.5, 33}, {66.5, 47}})},
    {nullptr, 114, "CH2_Spawn_Cactus", IN_A_CLEARING, nullptr, FromTheCamp({})},
    {nullptr, 33, "CH_Spawn_CH_Dino", IN_A_CLEARING, nullptr, FromTheCamp({{66.5, 33}, {66.5, 47}})},
    {nullptr, 34, "CH2_Spawn_Goblin", IN_A_CLEARING, nullptr, FromTheCamp({{66.5, 33}, {66.5, 47}, {66.5, 61}})},
    {nullptr, 36, "CH2_Spawn_Golem_Elite", IN_A_CLEARING, nullptr,
     FromTheCamp({{66.5, 33}, {66.5, 47}, {66.5, 61}, {70, 74}})},
    // From the desert's temple the way runs back down the west road and over the east bridge, along the meadow's trail
    // to the west landing, and north through the graveyard's gate.
    {nullptr, 37, "CH3_Spawn_Pumpkin", IN_A_CLEARING, nullptr, {{70, 74},   {66.5, 61},  {66.5, 47}, {66.5, 33},
                                                                {67, 19},   {67, 14},    {67, 2},    {64, -2},
                                                                {56, -1.5}, {48, 4},     {41, 5},    {27.8, 5},
                                                                {18, 3},    {9, 1.5},    {0, 0},     {-6.5, 0},
                                                                {-14, 0},   {-21, -2.5}, {-29, -2},  {-31, 2},
                                                                {-31, 12},  {-31, 19}}},
    {nullptr, 39, "CH3_Spawn_Ghost", IN_A_CLEARING},
    {nullptr, 123, "CH3_Spawn_Ghost", IN_A_CLEARING},
};

std::string ClockAfter(double seconds) {
    std::istringstream text(DrivenGame::DEFAULT_CLOCK);
    std::tm start{};
    text >> std::get_time(&start, "%Y-%m-%dT%H:%M:%S");
    const auto then =
        std::chrono::system_clock::from_time_t(timegm(&start)) + std::chrono::seconds(std::lround(seconds));
    return fmt::format("{:%FT%T}", std::chrono::floor<std::chrono::seconds>(then));
}

// The autoplayer's game. Each walk plays on a copy of its folder, so that nothing that the walk does changes the way
// that the autoplayer goes on.
class Journey {
public:
    Journey() : _game(_data) {}

    void Play(const std::string& command) { _frames = _game.Do(command)["frame"].get<double>(); }

    // A pause writes everything, the hero's place too. Gives the clock of that moment.
    std::string CopyInto(const TemporaryFolder& copy) {
        constexpr double FRAMES_A_SECOND = 60;
        _game.Do("pause");
        std::filesystem::copy(_data.Path(), copy.Path(), std::filesystem::copy_options::recursive);
        _game.Do("resume");
        return ClockAfter(_frames / FRAMES_A_SECOND);
    }

    int Errors() { return _game.Do("state")["errors"]; }
    std::string Log() const { return _game.Log(); }

private:
    TemporaryFolder _data;
    DrivenGame _game;
    double _frames = 0;
};

TEST(ArrowWalk, TheHeroHeldTowardEachPlaceOfTheFirstHourWalksThereWithoutStandingStuck) {
    Journey journey;
    for (const Leg& leg : LEGS) {
        const bool isStep = leg.step != nullptr;
        if (isStep)
            journey.Play(fmt::format("autoplay step {}", leg.step));
        else
            journey.Play(fmt::format("autoplay quest {}", leg.quest));
        const TemporaryFolder copy;
        DrivenGame game(copy, {"--clock", journey.CopyInto(copy)});
        game.Do("boot");
        const std::string name = isStep ? leg.step : fmt::format("quest {}", leg.quest);
        constexpr const char* GROUPS = "World/SpawnGroups.template.json";
        if (leg.from)
            ASSERT_TRUE(StraightWalker(game).WalkTo(PlaceOf(GROUPS, leg.from), AT_A_SITE).arrived)
                << name << ": the hero did not reach " << leg.from;
        const StraightWalker::Place place = PlaceOf(isStep ? "World/Tutorial.template.json" : GROUPS, leg.place);
        std::vector<std::pair<StraightWalker::Place, std::string>> turns;
        if (InTheDesert(StraightWalker::HeroAt(game)) != InTheDesert(place))
            for (const StraightWalker::Place& turn : leg.via)
                turns.emplace_back(turn, fmt::format("({:.0f}, {:.0f})", turn.x, turn.z));
        turns.emplace_back(place, leg.place);
        for (std::size_t turn = 0; turn < turns.size(); ++turn) {
            const auto& [goal, goalName] = turns[turn];
            const bool last = turn + 1 == turns.size();
            const StraightWalker::Walk walk = StraightWalker(game).WalkTo(goal, last ? leg.arrivalRadius : AT_A_SITE);
            const std::string route =
                fmt::format("{} from ({:.1f}, {:.1f}) to {}", name, walk.start.x, walk.start.z, goalName);
            EXPECT_TRUE(walk.arrived) << route << ": stopped at (" << walk.end.x << ", " << walk.end.z << ")";
            EXPECT_LE(walk.longestStill, LONGEST_PAUSE) << route << ": stood " << walk.longestStill << " s at ("
                                                        << walk.stillAt.x << ", " << walk.stillAt.z << ")";
            if (!walk.arrived)
                break;
        }
        EXPECT_EQ(game.Do("state")["errors"], 0) << name << "\n" << game.Log();
    }
    EXPECT_EQ(journey.Errors(), 0) << journey.Log();
}

} // namespace
} // namespace Testing
