#pragma once

#include "support/driven_game.h"

#include <string>

namespace Testing {

// Walks the hero the way that a new player does: the finger goes down on the floating joypad and is held toward a
// place, turned toward it again as the hero moves, until the hero stands near it. It acts only through the pointer.
class StraightWalker {
public:
    struct Place {
        double x = 0;
        double z = 0;
    };
    struct Walk {
        bool arrived = false;
        // The longest spell, in seconds, that the hero stood still while the finger was down.
        double longestStill = 0;
        // Where that spell was.
        Place stillAt;
        // How often the hero turned back the way that he came, as he does who rocks between two points; and where he
        // first did.
        int reversals = 0;
        Place reversedAt;
        Place start;
        Place end;
        // The first screen or quest view that opened on the way, where the hero stood then, and how far that was from
        // the place; the name is empty when none did.
        std::string opened;
        Place openedAt;
        double openedShort = 0;
    };

    explicit StraightWalker(DrivenGame& game) : _game(game) {}

    Walk WalkTo(Place goal, double arrivalRadius);
    // What a player would find wrong with a walk: that it did not get there, that the hero stood still for longer than
    // a finger wavers, or that he went back and forth. Empty when nothing is.
    static std::string FaultsOf(const Walk& walk);

    static Place HeroAt(DrivenGame& game);
    // The name of a screen or quest view that the state shows, or an empty one.
    static std::string OpenScreen(const nlohmann::json& state);
    // Where a child of a placing template stands, by its name, or where a part of it that the template moves stands.
    static Place PlaceOf(const std::string& templatePath, const std::string& name, const std::string& part = "");

private:
    DrivenGame& _game;
};

} // namespace Testing
