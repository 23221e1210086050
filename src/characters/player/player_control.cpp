#include "characters/player/player.h"

#include "common/time/time_manager.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "progression/weapons/weapon_manager.h"
#include "statics/records/weapon_data.h"

#include <array>
#include <optional>

namespace Tavrel::ArcadeWorld::ForCharacter {

namespace {

Vec3 Ahead(float heading) {
    return {std::sin(heading), 0, std::cos(heading)};
}

int MoveOverrideHash() {
    const auto* weapon = WeaponManager::GetEquipingMainWeaponData();
    return weapon ? WeaponManager::GetMoveOverrideAnimHash_ByWeaponCategory(weapon->Category_Enum)
                  : CharacterBase::ANIM_HASH_MOVE;
}

} // namespace

void Player::UpdateMoveFactor(float radian, float factor) {
    constexpr float SLOWEST_STRIDE = 0.5F;
    // A stick turned further than this from where it pointed when he last set off points a new way.
    constexpr float NEW_WAY_TURN = 0.8F;
    if (IsBlockJoyStick() || !IsAlive())
        return;

    if (Engine::Animator* animator = Animator())
        animator->SetFloat("MoveSpeed", Lerp(SLOWEST_STRIDE, 1.0F, factor) * TimeManager::TimeScale());
    const float heading = radian + (_referenceCamTF ? _referenceCamTF->EulerAngles().y * DEG_TO_RAD : 0);
    if (std::abs(std::remainder(heading - _wayHeading, 2 * PI)) > NEW_WAY_TURN) {
        _sideStep = 0;
        _way = VEC_ZERO;
        _hasTurnedBack = false;
    }
    const WaysOn ways = WaysOnToward(heading);
    if (SetOff(ways, heading, Leeway::KeepsToHisSide) || SetOff(ways, heading, Leeway::TakesAnySide))
        return;
    // Where his way on is shut he turns back once, and goes the other way round. Shut there too, he walks on to the
    // goal that he has and stands there facing the stick, rather than go back and forth between the two.
    if (!_hasTurnedBack && SetOff(ways, heading, Leeway::TurnsBack)) {
        _hasTurnedBack = true;
        return;
    }
    if (!IsMoving() && (!LookingTargetTF() || !IsRotateHeadToTarget()))
        SetLookVector(Ahead(heading));
}

// The goal ahead is where a walk that way gets to, sliding on along whatever it meets. The nearest walkable point ahead
// would not do: ahead may lie inside a building, and the floor nearest to that round its corner, behind the hero.
// Pushed almost straight at a face, or at the middle of a round obstacle such as the bonfire, the walk gets nowhere;
// turning a little slides him on round it instead of stopping him dead.
Player::WaysOn Player::WaysOnToward(float heading) const {
    // Of the least angle between the stick and a goal that steps aside from it.
    constexpr float SIDESTEP_SINE = 0.3F;
    constexpr std::array TURNS{0.0F, 0.5F, -0.5F, 1.0F, -1.0F};
    static_assert(TURNS.size() == std::tuple_size_v<WaysOn>);
    const Vec3 stick = Ahead(heading);
    WaysOn ways;
    for (std::size_t turn = 0; turn < TURNS.size(); ++turn) {
        const auto walk = Engine::Navigation::WalkAlongRim(Position(), Position() + Ahead(heading + TURNS[turn]));
        if (!walk)
            continue;
        const Vec3 step(walk->end.x - Position().x, 0, walk->end.z - Position().z);
        const float length = glm::length(step);
        if (length * length < MOVE_STOP_DISTANCE)
            continue;
        const Vec3 way = step / length;
        const float across = stick.z * way.x - stick.x * way.z;
        ways[turn] = WayOn{walk->end, way, glm::dot(stick, way),
                           std::abs(across) < SIDESTEP_SINE ? 0 : glm::sign(across), walk->isBlocked};
    }
    return ways;
}

// Of the ways on, the one nearest the stick's way. Round an obstacle he keeps to the side that he took, rather than
// waver between two ways round it, and goes on round it even where that leads him a little away from where the stick
// points; but he sets off no way far from it, and turns back only when his leeway says so.
bool Player::SetOff(const WaysOn& ways, float heading, Leeway leeway) {
    // Of the widest angle between the way that he was going and a goal that does not turn back.
    constexpr float TURNS_BACK = -0.5F;
    // Of the widest angles between the stick and a goal on his way, or one that sets off.
    constexpr float FURTHEST_ROUND = -0.5F;
    constexpr float FURTHEST_ASIDE = 0.1F;
    const WayOn* best = nullptr;
    float bestAlong = _way == VEC_ZERO ? FURTHEST_ASIDE : FURTHEST_ROUND;
    for (const std::optional<WayOn>& way : ways) {
        // Up to a wall straight ahead he walks; a way aside that runs into a corner leads nowhere.
        if (!way || (way->isBlocked && way->side != 0) ||
            (glm::dot(way->way, _way) < TURNS_BACK) != (leeway == Leeway::TurnsBack) ||
            (leeway == Leeway::KeepsToHisSide && _sideStep != 0 && way->side == -_sideStep) || way->along <= bestAlong)
            continue;
        best = &*way;
        bestAlong = way->along;
    }
    if (!best || !Move_Agent(best->end))
        return false;
    _sideStep = best->side;
    _way = best->way;
    _wayHeading = heading;
    return true;
}

void Player::SetIsMoving(bool moving) {
    if (!IsAlive()) {
        PlayAnim(ANIM_HASH_IDLE, ANIM_LAYER_MOVE);
        PlayAnim(ANIM_HASH_IDLE, ANIM_LAYER_MOVE_OVERRIDE);
        _isMoving = moving;
        return;
    }
    if (moving != _isMoving)
        PlayAnim_CrossFade_FixedTime(moving ? MoveOverrideHash() : ANIM_HASH_IDLE, ANIM_LAYER_MOVE_OVERRIDE,
                                     MOVE_FADE_SECONDS);
    CharacterBase::SetIsMoving(moving);
}

void Player::BeginSkillAiming(const SkillAimingStatus& initAimingPosition) {
    constexpr float UNTIL_RELEASED = 9999;
    constexpr float AIMING_TIME_SCALE = 0.05F;
    if (!IsAlive())
        return;
    TimeManager::StartSlowMotion(UNTIL_RELEASED, AIMING_TIME_SCALE);
    ChangeState(E_UnitState::CatchBallThrow_Ready);
    SetLookVectorRadian(initAimingPosition.Radian);
}

void Player::UpdateSkillAiming(const SkillAimingStatus& movedAimingPosition) {
    if (IsAlive())
        SetLookVectorRadian(movedAimingPosition.Radian);
}

void Player::FinishSkillAiming(const SkillAimingStatus& finalAimingPosition) {
    TimeManager::EndSlowMotion();
    if (!IsAlive())
        return;
    SetLookVectorRadian(finalAimingPosition.Radian);
    ChangeState(E_UnitState::CatchBallThrow);
}

void Player::CancelSkillAiming() {
    TimeManager::EndSlowMotion();
    TerminateState();
}

void Player::BeforeUseShortCut() {
    SetAgentEnabled(false);
    _usingShortCut = true;
}

void Player::PlayShortCutAnim(int playAnimHash) {
    SetIsMoving(false);
    PlayAnim_CrossFade_FixedTime(playAnimHash, ANIM_LAYER_STATE, 0);
}

void Player::EndUseShortCut() {
    _usingShortCut = false;
    if (IsIdleState())
        PlayAnim_CrossFade_FixedTime(ANIM_HASH_IDLE, ANIM_LAYER_STATE, 0);
    else if (CurrentState() == E_UnitState::Carry)
        PlayAnim_CrossFade_FixedTime(ANIM_HASH_CARRY, ANIM_LAYER_STATE, 0);
    else if (CurrentState() != E_UnitState::CatchBallThrow_Ready)
        TerminateState(); // The ride's clip may have replaced the one whose closing event would have ended this action.
    GatherAllies();
    SetAgentEnabled(true);
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
