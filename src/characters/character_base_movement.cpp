/*
 * Moves and turns the unit, either by walking with the navigation agent or by placing it directly.
 * Move_Agent sets a goal and StopWhenArrived, called from Update, ends the walk. Knock-backs
 * become an Airborne routine that places the unit frame by frame through
 * ForceMove_WithCheckObstacle, so walls and edges of the walkable area stop it. Agent speed is
 * worked out anew whenever the time scale or the choice between move and retreat speed changes.
 */
#include "characters/character_base.h"

#include "common/is_given.h"
#include "common/so_config_data.h"
#include "common/time/time_manager.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "world/world_manager.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

namespace {

constexpr float AGENT_ACCELERATION = 1000;

// The origin stands for "no goal", like every zero vector that is passed about.
std::optional<Vec3> WalkablePointNear(Vec3 point) {
    constexpr float SEARCH_RADIUS = 2;
    // Looks within two units first, and falls back to the nearest edge of the walkable area.
    std::optional<Vec3> found = Navigation::SamplePosition(point + VEC_UP, SEARCH_RADIUS);
    if (!found)
        found = Navigation::FindClosestEdge(point + VEC_UP);
    return found && IsGiven(*found) ? found : std::nullopt;
}

Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

Vec3 StopShortOfObstacle(Vec3 from, Vec3 to, float bodyRadius) {
    constexpr Vec3 WAIST{0, 0.5F, 0};
    LayerMask solid;
    solid.Add(CharacterBase::HASH_GroundLayer);
    solid.Add(CharacterBase::HASH_ObstacleLayer);
    const Vec3 direction = Normalized(to - from);
    const auto hit = Physics::Raycast(from + WAIST, direction, glm::distance(from, to), solid);
    if (!hit)
        return to;
    // Backs off along the ray by the body radius: walking from x 0 to 10 with a wall at 6 and a
    // radius of 0.5 stops at 5.5. The height stays that of the start.
    const Vec3 stop = hit->point - direction * bodyRadius;
    return {stop.x, from.y, stop.z};
}

// Shores and cliffs have no colliders; a unit thrown over one could never walk back.
Vec3 StopAtEdge(Vec3 from, Vec3 to) {
    const Vec3 reached = Navigation::WalkStraight(from, to).value_or(to);
    // Only x and z are cut back; the height is kept so that a jump's arc survives.
    return {reached.x, to.y, reached.z};
}

} // namespace

void CharacterBase::SetLookVector(Vec3 value) {
    if (value.x == 0 && value.z == 0)
        return;
    // Flattened before it is scaled, so the result has length 1 on the ground: (3, 5, 4) becomes
    // (0.6, 0, 0.8). StrikePoint relies on that length.
    _lookVector = Normalized(Flat(value));
    GetTransform().LookAt(Position() + _lookVector);
}

void CharacterBase::SetLookVectorRadian(float radian) {
    SetLookVector({std::sin(radian), 0, std::cos(radian)});
}

void CharacterBase::FaceLookingTarget() {
    if (_lookingTarget && _isRotateHeadToTarget)
        SetLookVector(_lookingTarget->Position() - Position());
}

void CharacterBase::SetIsMoving(bool moving) {
    // StopWhenArrived can call this each frame while the unit stands at its goal; without the
    // comparison the fade would start over every time.
    if (moving != _isMoving)
        PlayAnim_CrossFade_FixedTime(moving ? ANIM_HASH_MOVE : ANIM_HASH_IDLE, ANIM_LAYER_MOVE, MOVE_FADE_SECONDS);
    _isMoving = moving;
}

bool CharacterBase::Move_Agent(Vec3 destPos) {
    if (!_agent || !_agent->IsActiveAndEnabled())
        return false;
    const std::optional<Vec3> goal = WalkablePointNear(destPos);
    // The limit is a squared distance, so goals nearer than about 0.45 units are refused.
    // StopWhenArrived uses the same limit and would end such a walk at once.
    if (!goal || SqrLength(*goal - Position()) < MOVE_STOP_DISTANCE)
        return false;

    _agent->SetDestination(*goal);
    if (!_lookingTarget || !_isRotateHeadToTarget)
        SetLookVector(*goal - Position());
    SetIsMoving(true);
    return true;
}

void CharacterBase::StopWhenArrived() {
    if (_agent && SqrLength(_agent->Destination() - Position()) < MOVE_STOP_DISTANCE)
        StopAgent();
}

void CharacterBase::StopAgent() {
    if (_agent) {
        _agent->ResetPath();
        _agent->SetVelocity(VEC_ZERO);
    }
    SetIsMoving(false);
}

void CharacterBase::ForceMove(Vec3 worldPos) {
    SetAgentEnabled(false);
    GetTransform().SetPosition(worldPos);
    // Switches the agent on even if it was off before the move.
    SetAgentEnabled(true);
}

void CharacterBase::ForceMove_LocalPos(Vec3 localPos) {
    SetAgentEnabled(false);
    GetTransform().SetLocalPosition(localPos);
    SetAgentEnabled(true);
}

void CharacterBase::ForceMove_WithCheckObstacle(Vec3 worldPos) {
    const Vec3 from = Position();
    ForceMove(StopAtEdge(from, StopShortOfObstacle(from, worldPos, ColRadius())));
}

void CharacterBase::SetAgentEnabled(bool enabled) {
    if (_agent)
        _agent->SetEnabled(enabled);
}

void CharacterBase::InitAgent() {
    if (_agent)
        _agent->SetAcceleration(AGENT_ACCELERATION);
    ApplyAgentSpeed(TimeManager::TimeScale());
}

void CharacterBase::UpdateAgentSpeedFromOriginStat_MoveSpeed() {
    // The choice is remembered so that a later change of time scale keeps the right speed.
    _usesRetreatSpeed = false;
    ApplyAgentSpeed(TimeManager::TimeScale());
}

void CharacterBase::UpdateAgentSpeedFromOriginStat_RetreatSpeed() {
    _usesRetreatSpeed = true;
    ApplyAgentSpeed(TimeManager::TimeScale());
}

void CharacterBase::OnChangedTimeScale(float timeScale) {
    ApplyAgentSpeed(timeScale);
}

void CharacterBase::ApplyAgentSpeed(float timeScale) {
    const float speed = _usesRetreatSpeed ? _originStat.RetreatSpeed : _originStat.MoveSpeed;
    // A speed stat of 50 at half time scale gives 50 * 0.1 * 0.5 = 2.5.
    if (_agent)
        _agent->SetSpeed(speed * C_MOVESPEED_MULT * timeScale);
}

void CharacterBase::KnockBack(Vec3 dir, float pushAmount, float jumpAmount, bool isForce) {
    constexpr float SECONDS_PER_UNIT = 0.21F;
    constexpr float JUMP_TIME_WEIGHT = 0.7F;
    constexpr float JUMP_HEIGHT_MULT = 1.3F;
    if (pushAmount == 0)
        return;
    // A push of 2 with a jump of 1 lasts (0.7 + 2) * 0.21 = 0.567 seconds and rises 1.3. A push of
    // 0 does nothing, whatever the jump.
    Airborne((jumpAmount * JUMP_TIME_WEIGHT + pushAmount) * SECONDS_PER_UNIT, jumpAmount * JUMP_HEIGHT_MULT,
             Position() + Normalized(Flat(dir)) * pushAmount, isForce);
}

void CharacterBase::Airborne(float time, float jumpHeight, Vec3 destWorldPos, bool isForce) {
    if (!isForce && !_isAlive)
        return;
    // One flight at a time: a new one replaces the old and starts from wherever the unit is now.
    StopAirborne();
    _co_airborne = StartRoutine(Co_Airborne(time, jumpHeight, destWorldPos));
}

Routine CharacterBase::Co_Airborne(float time, float jumpHeight, Vec3 destination) {
    const SO_ConfigData& config = WorldManager::SO_Config();
    const Vec3 start = Position();
    // A time of zero or less skips the loop, and with it the division, and goes straight to the
    // destination.
    for (float elapsed = 0; elapsed < time;) {
        const float rate = elapsed / time;
        const Vec3 height = VEC_UP * config.Airborne_JumpCurve.Evaluate(rate) * jumpHeight;
        ForceMove_WithCheckObstacle(Lerp(start, destination, config.Airborne_MoveCurve.Evaluate(rate)) + height);
        elapsed += TimeManager::deltaTime();
        co_await NextFrame();
    }
    // The loop seldom ends exactly at rate 1: with 0.1 second frames, a flight of 0.567 seconds is
    // last placed at about 0.88, so this step completes it.
    ForceMove_WithCheckObstacle(destination);
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
