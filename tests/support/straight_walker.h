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
        Place start;
        Place end;
        // The first popup that opened on the way, and where; empty when none did.
        std::string popup;
    };

    explicit StraightWalker(DrivenGame& game) : _game(game) {}

    Walk WalkTo(Place goal, double arrivalRadius);

    static Place HeroAt(DrivenGame& game);

private:
    DrivenGame& _game;
};

} // namespace Testing
