#pragma once

#include "engine/core/math.h"

#include <memory>
#include <vector>

class dtProximityGrid;

namespace Engine {

// Keeps agents from standing in one another. It works on touch, by sliding and pushing, because sampling
// candidate velocities costs several times as much and makes agents that accelerate at once tremble.
class Crowd {
public:
    struct Member {
        Vec2 position{};
        float radius = 0;
        int priority = 0;
    };
    struct Advice {
        // The wanted velocity, bent round whoever is in the way.
        Vec2 velocity{};
        // How far to move to overlap nobody.
        Vec2 escape{};
    };

    Crowd();
    ~Crowd();

    // A step is Clear, Add for every agent, Index, then Advise for any of them.
    void Clear() { _members.clear(); }
    size_t Add(const Member& member);
    void Index();
    Advice Advise(size_t index, Vec2 velocity, Vec2 destination) const;

private:
    std::vector<Member> _members;
    std::unique_ptr<dtProximityGrid> _grid;
    size_t _gridCapacity = 0;
    float _largestRadius = 0;
};

} // namespace Engine
