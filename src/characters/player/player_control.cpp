#include "characters/player/player.h"

#include "common/time/time_manager.h"
#include "engine/animation/animator.h"
#include "progression/weapons/weapon_manager.h"
#include "statics/records/weapon_data.h"

#include <array>

namespace Tavrel::ArcadeWorld::ForCharacter {

namespace {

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
    // Pushed straight at a round obstacle, such as the bonfire, the nearest walkable point ahead is where the hero
    // stands; turning a little slides it round instead of stopping it dead.
    constexpr std::array TURNS{0.0F, 0.5F, -0.5F, 1.0F, -1.0F};
    for (const float turn : TURNS)
        if (Move_Agent(Position() + Vec3(std::sin(heading + turn), 0, std::cos(heading + turn))))
            return;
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
