#include "support/straight_walker.h"

#include <fmt/core.h>

#include <cmath>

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

StraightWalker::Walk StraightWalker::WalkTo(Place goal, double arrivalRadius) {
    Walk walk;
    Place hero = HeroOf(_game.Do("state"));
    walk.start = hero;
    const double seconds = std::max(LEAST_SECONDS, 2 * Distance(hero, goal) / SLOWEST_SPEED);
    _game.Do(fmt::format("press {} {}", FINGER_X, FINGER_Y));
    double still = 0;
    Place spellBegan = hero;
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
        if (walk.popup.empty() && !state["popup"].is_null())
            walk.popup = fmt::format("{} at ({:.1f}, {:.1f})", state["popup"].get<std::string>(), now.x, now.z);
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
        hero = now;
    }
    _game.Do("release");
    walk.end = hero;
    return walk;
}

} // namespace Testing
