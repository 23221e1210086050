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
    if (IsBlockJoyStick() || !IsAlive())
        return;

    if (Engine::Animator* animator = Animator())
        animator->SetFloat("MoveSpeed", Lerp(SLOWEST_STRIDE, 1.0F, factor) * TimeManager::TimeScale());
    const float heading = radian + (_referenceCamTF ? _referenceCamTF->EulerAngles().y * DEG_TO_RAD : 0);
    if (SlideToward(heading, true) || SlideToward(heading, false))
        return;
    // Hemmed in on every side that the stick leans to: the walkable point nearest to one of those ahead, which the
    // hero finds his way to.
    for (const float turn : {0.0F, 0.5F, -0.5F, 1.0F, -1.0F})
        if (Move_Agent(Position() + Ahead(heading + turn))) {
            _sideStep = 0;
            return;
        }
}

// The goal ahead is where a walk that way gets to, sliding on along whatever it meets. The nearest walkable point ahead
// would not do: ahead may lie inside a building, and the floor nearest to that round its corner, behind the hero.
// Pushed almost straight at a face, or at the middle of a round obstacle such as the bonfire, the walk gets nowhere;
// turning a little slides him on round it instead of stopping him dead, on the side that keeps him nearest the stick's
// way. Round an obstacle he keeps to the side that he took, rather than waver between two ways round it.
bool Player::SlideToward(float heading, bool keepsToItsSide) {
    // Of the least angle between the stick and a goal that steps aside from it.
    constexpr float SIDESTEP_SINE = 0.3F;
    constexpr std::array TURNS{0.0F, 0.5F, -0.5F, 1.0F, -1.0F};
    const Vec3 stick = Ahead(heading);
    std::optional<Vec3> best;
    float bestAlong = -1;
    float bestSide = 0;
    for (const float turn : TURNS) {
        const auto walk = Engine::Navigation::WalkAlongRim(Position(), Position() + Ahead(heading + turn));
        if (!walk)
            continue;
        const Vec3 step(walk->end.x - Position().x, 0, walk->end.z - Position().z);
        const float length = glm::length(step);
        if (length * length < MOVE_STOP_DISTANCE)
            continue;
        const float across = (stick.z * step.x - stick.x * step.z) / length;
        const float side = std::abs(across) < SIDESTEP_SINE ? 0 : glm::sign(across);
        const float along = glm::dot(stick, step) / length;
        // Up to a wall straight ahead he walks; a way aside that runs into a corner leads nowhere.
        if ((walk->isBlocked && side != 0) || (keepsToItsSide && _sideStep != 0 && side == -_sideStep) ||
            along <= bestAlong)
            continue;
        best = walk->end;
        bestAlong = along;
        bestSide = side;
    }
    if (!best || !Move_Agent(*best))
        return false;
    _sideStep = bestSide;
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
