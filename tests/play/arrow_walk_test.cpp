#include "support/straight_walker.h"

#include <fmt/chrono.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <iomanip>
#include <numbers>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

// A new player holds the stick toward the field arrow, or toward the place that a quest names, and walks in a straight
// line. Each step of the first hour is begun as the autoplayer reaches it, and then walked that way.
namespace Testing {
namespace {

constexpr double FRAMES_A_SECOND = 60;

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
    // walked in order from where the hero joins it, before the place, when he begins across the strait from it; each
    // is held toward and must be reached in the same way.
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

// The islands that the first hour's ways cross between: the desert lies north of the strait and east of the meadow,
// the graveyard north of it and west.
enum class Island { Meadow, Desert, Graveyard };

Island IslandOf(StraightWalker::Place place) {
    if (place.z < 8)
        return Island::Meadow;
    if (place.x >= 57)
        return Island::Desert;
    return place.x < -20 ? Island::Graveyard : Island::Meadow;
}

std::vector<StraightWalker::Place> Then(std::vector<StraightWalker::Place> way,
                                        std::initializer_list<StraightWalker::Place> beyond) {
    way.insert(way.end(), beyond);
    return way;
}

// From the camp along its east trail, over the bridge, past the caravan and on.
std::vector<StraightWalker::Place> FromTheCamp(std::initializer_list<StraightWalker::Place> beyond) {
    return Then(ByTheEastBridge({{27.8, 5}, {41, 5}}, {{67, 19}}), beyond);
}

// From the desert's temple back down its west road, over the east bridge, along the meadow's trail past the camp and
// the glade to the west landing, north over the west bridge and through the graveyard's gate to the lychgate.
const std::vector<StraightWalker::Place> TO_THE_GRAVEYARD = {
    {70, 74},   {66.5, 61},  {66.5, 47}, {66.5, 33}, {67, 19},  {67, 14}, {67, 2}, {64, -2},
    {56, -1.5}, {48, 4},     {41, 5},    {27.8, 5},  {18, 3},   {9, 1.5}, {0, 0},  {-6.5, 0},
    {-14, 0},   {-21, -2.5}, {-29, -2},  {-31, 2},   {-31, 12}, {-31, 19}};

// How far along the stretch between two turns the point nearest the hero lies, from 0 at its start to 1 at its end.
double Along(StraightWalker::Place hero, StraightWalker::Place from, StraightWalker::Place to) {
    const double x = to.x - from.x;
    const double z = to.z - from.z;
    return std::clamp(((hero.x - from.x) * x + (hero.z - from.z) * z) / (x * x + z * z), 0.0, 1.0);
}

double DistanceToStretch(StraightWalker::Place hero, StraightWalker::Place from, StraightWalker::Place to) {
    const double along = Along(hero, from, to);
    return std::hypot(from.x + along * (to.x - from.x) - hero.x, from.z + along * (to.z - from.z) - hero.z);
}

// A hero joins a way at the turn after the stretch of it that passes nearest him, or at its first turn when he stands
// short of it.
std::size_t JoinedAt(const std::vector<StraightWalker::Place>& way, StraightWalker::Place hero) {
    if (way.size() < 2)
        return 0;
    std::size_t nearest = 0;
    for (std::size_t stretch = 1; stretch + 1 < way.size(); ++stretch)
        if (DistanceToStretch(hero, way[stretch], way[stretch + 1]) <
            DistanceToStretch(hero, way[nearest], way[nearest + 1]))
            nearest = stretch;
    const bool shortOfIt = nearest == 0 && Along(hero, way[0], way[1]) == 0;
    return shortOfIt ? 0 : nearest + 1;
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
    // The trader's quest before this one has the hero mine rock, at the quarry: from there the way runs up its trail to
    // the camp's east trail and over the east bridge.
    {nullptr, 112, "CH_Spawn_Deer", IN_A_CLEARING, nullptr,
     ByTheEastBridge({{18, -3.6}, {18, 3}, {27.8, 5}, {41, 5}}, {{67, 19}})},
    // The sea parts the meadow from the desert: the way runs by the crossroads to the shore, and over the east bridge.
    {nullptr, 27, "CH2_Spawn_Spider", IN_A_CLEARING, "CH1_Spawn_Slime_1", ByTheEastBridge({{18, 36.5}})},
    {nullptr, 28, "CH2_Spawn_Cactus", IN_A_CLEARING},
    // These may begin at the camp, where the upgrades that a quest before asks for are bought: their ways then leave
    // the meadow by the same bridge and go on up the desert's west road.
    {nullptr, 30, "CH_Spawn_Stingray", IN_A_CLEARING, nullptr, FromTheCamp({{66.5, 33}})},
    {nullptr, 32, "CH2_Spawn_Spider_Elite", IN_A_CLEARING, nullptr, FromTheCamp({{66.5, 33}, {66.5, 47}})},
    {nullptr, 33, "CH_Spawn_CH_Dino", IN_A_CLEARING, nullptr, FromTheCamp({{66.5, 33}, {66.5, 47}})},
    {nullptr, 114, "CH2_Spawn_Cactus", IN_A_CLEARING, nullptr, FromTheCamp({})},
    {nullptr, 34, "CH2_Spawn_Goblin", IN_A_CLEARING, nullptr, FromTheCamp({{66.5, 33}, {66.5, 47}, {66.5, 61}})},
    {nullptr, 36, "CH2_Spawn_Golem_Elite", IN_A_CLEARING, nullptr,
     FromTheCamp({{66.5, 33}, {66.5, 47}, {66.5, 61}, {70, 74}})},
    // From the desert's temple the way runs back down the west road and over the east bridge, along the meadow's trail
    // to the west landing, and north through the graveyard's gate.
    {nullptr, 37, "CH3_Spawn_Pumpkin", IN_A_CLEARING, nullptr, TO_THE_GRAVEYARD},
    {nullptr, 39, "CH3_Spawn_Ghost", IN_A_CLEARING},
    // The gravekeeper's quest before this one has the hero chop wood, which he may do in the meadow.
    {nullptr, 122, "CH3_Spawn_Pumpkin", IN_A_CLEARING, nullptr, TO_THE_GRAVEYARD},
    // The upgrades that the quest before asks for may be bought at the camp: from there the way runs to the lychgate,
    // from where the old wood lies straight ahead across the ponds.
    {nullptr, 41, "CH3_Spawn_Wood_Elite", IN_A_CLEARING, nullptr, TO_THE_GRAVEYARD},
    {nullptr, 123, "CH3_Spawn_Ghost", IN_A_CLEARING},
    {nullptr, 42, "CH3_Spawn_Skeleton", IN_A_CLEARING},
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

    void Play(const std::string& command) {
        _state = _game.Do(command);
        _frames = _state["frame"].get<double>();
    }

    // Whether the quest is under way now; the autoplayer's way may have done it before it came to this leg.
    bool IsUnderWay(int quest) const {
        const nlohmann::json& quests = _state["quests"];
        return std::find(quests.begin(), quests.end(), quest) != quests.end();
    }

    // A pause writes everything, the hero's place too. Gives the clock of that moment.
    std::string CopyInto(const TemporaryFolder& copy) {
        _game.Do("pause");
        std::filesystem::copy(_data.Path(), copy.Path(), std::filesystem::copy_options::recursive);
        _game.Do("resume");
        return ClockAfter(Seconds());
    }

    double Seconds() const { return _frames / FRAMES_A_SECOND; }
    int Errors() { return _game.Do("state")["errors"]; }
    std::string Log() const { return _game.Log(); }

private:
    TemporaryFolder _data;
    DrivenGame _game;
    nlohmann::json _state;
    double _frames = 0;
};

constexpr const char* GROUPS = "World/SpawnGroups.template.json";

// Walks the hero from where he stands to the place, by the way when it lies across a strait. Says whether he arrived.
bool WalkByTheWay(DrivenGame& game, const std::string& name, StraightWalker::Place place, const std::string& placeName,
                  double arrivalRadius, const std::vector<StraightWalker::Place>& via) {
    std::vector<std::pair<StraightWalker::Place, std::string>> turns;
    const StraightWalker::Place start = StraightWalker::HeroAt(game);
    if (IslandOf(start) != IslandOf(place))
        for (std::size_t turn = JoinedAt(via, start); turn < via.size(); ++turn)
            turns.emplace_back(via[turn], fmt::format("({:.0f}, {:.0f})", via[turn].x, via[turn].z));
    turns.emplace_back(place, placeName);
    for (std::size_t turn = 0; turn < turns.size(); ++turn) {
        const auto& [goal, goalName] = turns[turn];
        const bool last = turn + 1 == turns.size();
        const StraightWalker::Walk walk = StraightWalker(game).WalkTo(goal, last ? arrivalRadius : AT_A_SITE);
        const std::string route =
            fmt::format("{} from ({:.1f}, {:.1f}) to {}", name, walk.start.x, walk.start.z, goalName);
        EXPECT_EQ(StraightWalker::FaultsOf(walk), "") << route;
        if (!walk.arrived)
            return false;
    }
    return true;
}

TEST(ArrowWalk, TheHeroHeldTowardEachPlaceOfTheFirstHourWalksThereWithoutStandingStuck) {
    Journey journey;
    for (const Leg& leg : LEGS) {
        const bool isStep = leg.step != nullptr;
        if (isStep)
            journey.Play(fmt::format("autoplay step {}", leg.step));
        else
            journey.Play(fmt::format("autoplay quest {}", leg.quest));
        if (!isStep && !journey.IsUnderWay(leg.quest)) {
            ADD_FAILURE() << "quest " << leg.quest << " was done before its walk could begin";
            continue;
        }
        const TemporaryFolder copy;
        DrivenGame game(copy, {"--clock", journey.CopyInto(copy)});
        game.Do("boot");
        const std::string name = isStep ? leg.step : fmt::format("quest {}", leg.quest);
        if (leg.from)
            ASSERT_TRUE(StraightWalker(game).WalkTo(StraightWalker::PlaceOf(GROUPS, leg.from), AT_A_SITE).arrived)
                << name << ": the hero did not reach " << leg.from;
        const StraightWalker::Place place =
            StraightWalker::PlaceOf(isStep ? "World/Tutorial.template.json" : GROUPS, leg.place);
        WalkByTheWay(game, name, place, leg.place, leg.arrivalRadius, leg.via);
        EXPECT_EQ(game.Do("state")["errors"], 0) << name << "\n" << game.Log();
    }
    EXPECT_EQ(journey.Errors(), 0) << journey.Log();
}

// A quest that begins while the hero fights in one clearing and sends him on to the next. He may stand anywhere round
// the middle of the first.
struct Onward {
    int quest;
    // The spawn group of the first clearing, and how far round its middle its monsters are fought.
    const char* group;
    double reach;
    // The spawn group that the quest sends the hero to, and the way to the first clearing from across a strait.
    const char* place;
    std::vector<StraightWalker::Place> via = {};
};

const Onward ONWARD[] = {
    {24, "CH1_Spawn_Mushroom", 3.4, "CH_Spawn_Fox"},
    {41, "CH3_Spawn_Pumpkin", 3.8, "CH3_Spawn_Wood_Elite", Then(TO_THE_GRAVEYARD, {{-40, 20}})},
    {42, "CH3_Spawn_Wood_Elite", 4.1, "CH3_Spawn_Skeleton", Then(TO_THE_GRAVEYARD, {{-40, 20}})},
};

TEST(ArrowWalk, TheHeroHeldTowardTheNextClearingFromAllRoundTheMiddleOfTheLastWalksThere) {
    constexpr int STARTS = 8;
    Journey journey;
    for (const Onward& onward : ONWARD) {
        journey.Play(fmt::format("autoplay quest {}", onward.quest));
        ASSERT_TRUE(journey.IsUnderWay(onward.quest)) << "quest " << onward.quest << " was done before its walks";
        const std::string name = fmt::format("quest {}", onward.quest);
        const StraightWalker::Place middle = StraightWalker::PlaceOf(GROUPS, onward.group);
        // The hero is brought to the middle once, and each walk begins on a copy of that game.
        const TemporaryFolder there;
        double seconds = journey.Seconds();
        {
            DrivenGame game(there, {"--clock", journey.CopyInto(there)});
            game.Do("boot");
            ASSERT_TRUE(WalkByTheWay(game, name, middle, onward.group, AT_A_SITE, onward.via));
            seconds += game.Do("state")["frame"].get<double>() / FRAMES_A_SECOND;
            ASSERT_EQ(game.Quit(), 0) << game.Log();
        }
        std::vector<StraightWalker::Place> starts = {middle};
        for (int start = 0; start < STARTS; ++start) {
            const double bearing = 2 * std::numbers::pi * start / STARTS;
            starts.push_back(
                {middle.x + onward.reach * std::sin(bearing), middle.z + onward.reach * std::cos(bearing)});
        }
        for (const StraightWalker::Place& start : starts) {
            const TemporaryFolder copy;
            std::filesystem::copy(there.Path(), copy.Path(), std::filesystem::copy_options::recursive);
            DrivenGame game(copy, {"--clock", ClockAfter(seconds)});
            game.Do("boot");
            const std::string from = fmt::format("{} begun by ({:.1f}, {:.1f})", name, start.x, start.z);
            ASSERT_TRUE(StraightWalker(game).WalkTo(start, AT_A_SITE).arrived)
                << from << ": the hero did not get there";
            WalkByTheWay(game, from, StraightWalker::PlaceOf(GROUPS, onward.place), onward.place, IN_A_CLEARING, {});
            EXPECT_EQ(game.Do("state")["errors"], 0) << from << "\n" << game.Log();
        }
    }
    EXPECT_EQ(journey.Errors(), 0) << journey.Log();
}

} // namespace
} // namespace Testing
