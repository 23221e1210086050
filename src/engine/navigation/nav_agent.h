#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace Engine {

class Crowd;
class NavQuery;
class Walker;

// Walks its object over the navigation mesh, round obstacles and other agents. It never turns the object.
//
// Code may move the object too: the agent carries on from the nearest walkable point, and comes down to the ground at
// its next step. Switching it off drops the path, so off, move, on is a warp.
class NavAgent final : public Component {
    DECLARE_COMPONENT(NavAgent, Component)

public:
    NavAgent();
    ~NavAgent() override;

    // The path is ready on return, and asking every frame is cheap. For a point that cannot be reached the agent gets
    // as near as it can. False, doing nothing, when the agent is off or has no ground under it.
    bool SetDestination(Vec3 destination);
    // Its own position when it has none: it has arrived, come as near as it can, or been reset.
    Vec3 Destination() const;
    bool HasPath() const;
    void ResetPath();
    bool IsOnNavMesh() const;

    Vec3 Velocity() const;
    // Takes the place of steering for the coming step, unless a destination is set before it.
    void SetVelocity(Vec3 velocity);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = std::max(speed, 0.0F); }
    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration) { _acceleration = acceleration; }
    float Radius() const { return _radius; }

    void OnEnable() override;
    void OnDisable() override;
    void Validate() const override;

private:
    friend class NavWorld;

    void LoseFooting();
    void Repair(NavQuery& query);
    void FollowObject(NavQuery& query);
    void JoinCrowd(NavQuery& query, Crowd& crowd);
    void Advance(NavQuery& query, const Crowd& crowd, float deltaTime);
    void PutObjectAt(Vec3 position);

    float _speed = 3.5F;
    float _acceleration = 8;
    // The room that it keeps from other agents; from walls it is the surface's clearance.
    float _radius = 0.35F;
    // It makes way for agents of the same or a lower number, and walks through the rest, who make way for it.
    int _priority = 50;

    std::unique_ptr<Walker> _walker;
    // Where the object stood when the agent last looked or moved it.
    std::optional<Vec3> _knownPosition;
    Vec2 _velocity;
    bool _isVelocityForced = false;
    std::size_t _crowdIndex = 0;
    ListSlot _slot;
};

} // namespace Engine
