#include "engine/navigation/nav_agent.h"

#include "engine/navigation/ground_plane.h"
#include "engine/navigation/nav_world.h"
#include "engine/navigation/walker.h"
#include "engine/scene/define_component.h"

namespace Engine {
namespace {

// The share of an overlap that is undone in a second.
constexpr float ESCAPE_RATE = 15;

Vec2 LimitLength(Vec2 vector, float limit) {
    const float length = glm::length(vector);
    return length > limit ? vector * (limit / length) : vector;
}

} // namespace

DEFINE_COMPONENT(NavAgent, _speed, _acceleration, _radius, _priority)

NavAgent::NavAgent() : _walker(std::make_unique<Walker>()) {}

NavAgent::~NavAgent() = default;

bool NavAgent::SetDestination(Vec3 destination) {
    NavQuery* query = _slot.IsListed() ? NavWorld::Instance().AgentQuery() : nullptr;
    if (!query)
        return false;
    FollowObject(*query);
    if (!_walker->IsPlaced())
        return false;
    _walker->SetDestination(*query, destination);
    _isVelocityForced = false;
    return true;
}

Vec3 NavAgent::Destination() const {
    return _walker->Destination().value_or(GetTransform().Position());
}

bool NavAgent::HasPath() const {
    return _walker->Destination().has_value();
}

void NavAgent::ResetPath() {
    _walker->Stop();
}

bool NavAgent::IsOnNavMesh() const {
    return _walker->IsPlaced();
}

Vec3 NavAgent::Velocity() const {
    return FromGround(_velocity);
}

void NavAgent::SetVelocity(Vec3 velocity) {
    _velocity = OnGround(velocity);
    _isVelocityForced = true;
}

void NavAgent::OnEnable() {
    NavWorld& world = NavWorld::Instance();
    world.agents.Add(*this, _slot);
    // While a scene is waking there is no mesh yet, and building one now would miss the obstacles still to wake.
    if (world.HasMesh())
        FollowObject(*world.AgentQuery());
}

void NavAgent::OnDisable() {
    NavWorld::Instance().agents.Remove(_slot);
    LoseFooting();
    ResetPath();
    _velocity = {};
}

void NavAgent::Validate() const {
    if (_radius <= 0 || _acceleration <= 0 || _speed < 0)
        ReportProblem("needs a radius and an acceleration above 0, and a speed that is not negative");
}

void NavAgent::LoseFooting() {
    _walker->Lift();
    _knownPosition.reset();
}

void NavAgent::Repair(NavQuery& query) {
    if (_walker->IsPlaced())
        _walker->Repair(query);
    else
        _knownPosition.reset();
}

void NavAgent::FollowObject(NavQuery& query) {
    const Vec3 position = GetTransform().Position();
    if (_knownPosition == position)
        return;
    _knownPosition = position;
    _walker->Place(query, position);
    if (!_walker->IsPlaced())
        return;
    const Vec3 footing = _walker->Position();
    PutObjectAt({footing.x, position.y, footing.z});
}

void NavAgent::JoinCrowd(NavQuery& query, Crowd& crowd) {
    FollowObject(query);
    if (_walker->IsPlaced())
        _crowdIndex = crowd.Add({OnGround(_walker->Position()), _radius, _priority});
}

void NavAgent::Advance(NavQuery& query, const Crowd& crowd, float deltaTime) {
    if (!_walker->IsPlaced())
        return;
    const Vec2 wanted = _walker->Steer(query, _speed, deltaTime);
    const Vec2 goal = OnGround(_walker->Destination().value_or(_walker->Position()));
    const Crowd::Advice advice = crowd.Advise(_crowdIndex, wanted, goal);
    if (!std::exchange(_isVelocityForced, false))
        _velocity += LimitLength(advice.velocity - _velocity, _acceleration * deltaTime);

    // Limited by its speed, so that slow motion slows the jostling as well.
    const Vec2 escape = LimitLength(advice.escape * std::min(ESCAPE_RATE * deltaTime, 1.0F), _speed * deltaTime);
    const Vec2 offset = _velocity * deltaTime + escape;
    if (offset != Vec2())
        _walker->Move(query, FromGround(offset));
    PutObjectAt(_walker->Position());
}

void NavAgent::PutObjectAt(Vec3 position) {
    // Under a turned or scaled parent the object lands a rounding error away, and must not be moved again for that.
    constexpr float ROUNDING_SQUARED = 1e-9F;
    if (_knownPosition && SqrLength(*_knownPosition - position) < ROUNDING_SQUARED)
        return;
    GetTransform().SetPosition(position);
    _knownPosition = GetTransform().Position();
}

} // namespace Engine
