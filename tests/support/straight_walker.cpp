#include "support/straight_walker.h"

#include "support/paths.h"
#include "support/turning_back.h"

#include <fmt/core.h>

#include <cmath>
#include <fstream>

namespace Testing {
namespace {

// Where the finger goes down, clear of the HUD's buttons, and how far it is held from there.
constexpr int FINGER_X = 270;
constexpr int FINGER_Y = 720;
constexpr double STICK_REACH = 90;
constexpr double LOOK_SECONDS = 0.1;
// A hero that keeps within this of where a spell began is standing still, though he may rock on the spot. The slowest
// walk leaves it in a look.
constexpr double STILL_DISTANCE = 0.1;
// The slowest hero walks 1.5 a second: so long a walk is given twice the time that it needs at that pace.
constexpr double SLOWEST_SPEED = 1.5;
constexpr double LEAST_SECONDS = 10;
// The hero may stop this long, as a player's finger wavers; longer is standing stuck. He may turn back once, where the
// way that he took is shut; twice is going back and forth.
constexpr double LONGEST_PAUSE = 0.5;
constexpr int MOST_REVERSALS = 1;
// Where the screens and the quest views hang in the HUD.
constexpr const char* SCREENS[] = {"Hud/Screens/", "Hud/Popups/"};

StraightWalker::Place HeroOf(const nlohmann::json& state) {
    return {state["hero"]["x"].get<double>(), state["hero"]["z"].get<double>()};
}

double Distance(StraightWalker::Place a, StraightWalker::Place b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

} // namespace

StraightWalker::Place StraightWalker::HeroAt(DrivenGame& game) {
    return HeroOf(game.Do("state"));
}

std::string StraightWalker::OpenScreen(const nlohmann::json& state) {
    for (const nlohmann::json& button : state["buttons"]) {
        const std::string path = button["path"];
        for (const std::string screens : SCREENS)
            if (path.starts_with(screens))
                return path.substr(0, path.find('/', screens.size()));
    }
    return state["popup"].is_string() ? state["popup"].get<std::string>() : "";
}

StraightWalker::Place StraightWalker::PlaceOf(const std::string& templatePath, const std::string& name,
                                              const std::string& part) {
    std::ifstream file(SourceFolder() + "/assets/" + templatePath);
    const nlohmann::json placed = nlohmann::json::parse(file);
    for (const nlohmann::json& child : placed["children"]) {
        if (child["name"] != name)
            continue;
        const nlohmann::json& at = child["position"];
        const nlohmann::json& offset =
            part.empty() ? nlohmann::json::array({0, 0, 0}) : child["overrides"][part]["position"];
        return {at[0].get<double>() + offset[0].get<double>(), at[2].get<double>() + offset[2].get<double>()};
    }
    throw std::runtime_error(templatePath + " has no " + name);
}

std::string StraightWalker::FaultsOf(const Walk& walk) {
    std::string faults;
    if (!walk.arrived)
        faults += fmt::format("stopped at ({:.1f}, {:.1f}); ", walk.end.x, walk.end.z);
    if (walk.longestStill > LONGEST_PAUSE)
        faults +=
            fmt::format("stood {:.1f} s at ({:.1f}, {:.1f}); ", walk.longestStill, walk.stillAt.x, walk.stillAt.z);
    if (walk.reversals > MOST_REVERSALS)
        faults += fmt::format("turned back {} times, first at ({:.1f}, {:.1f}); ", walk.reversals, walk.reversedAt.x,
                              walk.reversedAt.z);
    return faults;
}

StraightWalker::Walk StraightWalker::WalkTo(Place goal, double arrivalRadius) {
    Walk walk;
    Place hero = HeroOf(_game.Do("state"));
    walk.start = hero;
    const double seconds = std::max(LEAST_SECONDS, 2 * Distance(hero, goal) / SLOWEST_SPEED);
    _game.Do(fmt::format("press {} {}", FINGER_X, FINGER_Y));
    double still = 0;
    Place spellBegan = hero;
    Place before = hero;
    for (double spent = 0; spent < seconds; spent += LOOK_SECONDS) {
        if (Distance(hero, goal) <= arrivalRadius) {
            walk.arrived = true;
            break;
        }
        // The camera looks north: up the screen is +z, and screen rows count downward.
        const double length = Distance(hero, goal);
        const double right = (goal.x - hero.x) / length * STICK_REACH;
        const double up = (goal.z - hero.z) / length * STICK_REACH;
        _game.Do(fmt::format("move {} {}", std::lround(FINGER_X + right), std::lround(FINGER_Y - up)));
        _game.Do(fmt::format("wait {}", LOOK_SECONDS));
        const nlohmann::json state = _game.Do("state");
        const Place now = HeroOf(state);
        if (const std::string screen = OpenScreen(state); walk.opened.empty() && !screen.empty()) {
            walk.opened = screen;
            walk.openedAt = now;
            walk.openedShort = Distance(now, goal);
        }
        if (TurnsBack(hero.x - before.x, hero.z - before.z, now.x - hero.x, now.z - hero.z) && walk.reversals++ == 0)
            walk.reversedAt = hero;
        if (Distance(now, spellBegan) < STILL_DISTANCE) {
            still += LOOK_SECONDS;
        } else {
            still = 0;
            spellBegan = now;
        }
        if (still > walk.longestStill) {
            walk.longestStill = still;
            walk.stillAt = now;
        }
        before = hero;
        hero = now;
    }
    _game.Do("release");
    walk.end = hero;
    return walk;
}

} // namespace Testing
