#include "engine/navigation/crowd.h"

#include <DetourProximityGrid.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace Engine {
namespace {

constexpr float GRID_CELL_SIZE = 2;
constexpr int MAX_NEIGHBOURS = 48;
constexpr float TOUCH_GAP = 0.05f;
// Left alone, so that a huddle comes to rest.
constexpr float TOLERATED_OVERLAP = 0.02f;
constexpr float SIDESTEP_SHARE = 0.7f;
constexpr float GOLDEN_ANGLE = 2.39996f;

// Agents on one very spot still need opposite ways out.
Vec2 DirectionAway(Vec2 offset, float distance, size_t index, size_t otherIndex) {
    if (distance > 1e-4f) {
        return offset / distance;
    }
    const float angle = GOLDEN_ANGLE * static_cast<float>(index + otherIndex);
    return Vec2(std::cos(angle), std::sin(angle)) * (index < otherIndex ? 1.0f : -1.0f);
}

Vec2 SlidePast(Vec2 velocity, Vec2 away, bool isDestinationTaken) {
    if (glm::dot(velocity, away) >= 0) {
        return velocity;
    }
    // Circling whoever stands on the destination would never end.
    if (isDestinationTaken) {
        return {};
    }
    const Vec2 side(-away.y, away.x);
    const float along = glm::dot(velocity, side);
    return side * (along < 0 ? -1.0f : 1.0f) * std::max(std::abs(along), SIDESTEP_SHARE * glm::length(velocity));
}

} // namespace

Crowd::Crowd() = default;

Crowd::~Crowd() = default;

size_t Crowd::Add(const Member& member) {
    _members.push_back(member);
    return _members.size() - 1;
}

void Crowd::Index() {
    if (_members.empty()) {
        return;
    }
    if (_gridCapacity < _members.size()) {
        _gridCapacity = _members.size() * 4;
        _grid = std::make_unique<dtProximityGrid>();
        _grid->init(static_cast<int>(_gridCapacity), GRID_CELL_SIZE);
    }
    _grid->clear();
    _largestRadius = 0;
    for (size_t index = 0; index < _members.size(); ++index) {
        const Vec2 position = _members[index].position;
        _grid->addItem(static_cast<unsigned short>(index), position.x, position.y, position.x, position.y);
        _largestRadius = std::max(_largestRadius, _members[index].radius);
    }
}

Crowd::Advice Crowd::Advise(size_t index, Vec2 velocity, Vec2 destination) const {
    const Member& self = _members[index];
    const float reach = self.radius + _largestRadius + TOUCH_GAP;
    const Vec2 low = self.position - reach;
    const Vec2 high = self.position + reach;
    std::array<unsigned short, MAX_NEIGHBOURS> neighbours;
    const int count = _grid->queryItems(low.x, low.y, high.x, high.y, neighbours.data(), MAX_NEIGHBOURS);

    Advice advice{velocity, {}};
    for (const size_t otherIndex : std::span(neighbours.data(), static_cast<size_t>(count))) {
        const Member& other = _members[otherIndex];
        const Vec2 offset = self.position - other.position;
        const float distance = glm::length(offset);
        const float spacing = self.radius + other.radius;
        if (otherIndex == index || other.priority > self.priority || distance > spacing + TOUCH_GAP) {
            continue;
        }
        const Vec2 away = DirectionAway(offset, distance, index, otherIndex);
        const float share = other.priority == self.priority ? 0.5f : 1.0f;
        advice.escape += away * std::max(spacing - distance - TOLERATED_OVERLAP, 0.0f) * share;
        advice.velocity = SlidePast(advice.velocity, away, glm::distance(destination, other.position) < other.radius);
    }
    return advice;
}

} // namespace Engine
