/*
 * Passes a character's state, animation and sound requests to the parts that carry them out. A
 * state change goes to the state machine first and to the unit's own hook afterwards. Animation
 * calls take a hash and go through RequireAnimator, which logs a missing animator so that the
 * caller can skip the play. Sounds need no animator and go straight to the sound manager.
 */
#include "characters/character_base.h"

#include "characters/states/character_state_machine.h"
#include "common/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

const int CharacterBase::ANIM_HASH_IDLE = Engine::Animator::Hash("Idle");
const int CharacterBase::ANIM_HASH_MOVE = Engine::Animator::Hash("Move");
const int CharacterBase::ANIM_HASH_ATTACK = Engine::Animator::Hash("Attack");
const int CharacterBase::ANIM_HASH_STANDUP = Engine::Animator::Hash("StandUp");
const int CharacterBase::ANIM_HASH_CARRY = Engine::Animator::Hash("Carry");
const int CharacterBase::ANIM_HASH_DIE = Engine::Animator::Hash("Die");
const int CharacterBase::ANIM_HASH_HANDCRAFTING = Engine::Animator::Hash("HandCrafting");
const int CharacterBase::ANIM_HASH_NEGOTIATING = Engine::Animator::Hash("Negotiating");
const int CharacterBase::ANIM_HASH_AXECHOPPING = Engine::Animator::Hash("AxeChopping");
const int CharacterBase::ANIM_HASH_PICKPICKING = Engine::Animator::Hash("PickPicking");
const int CharacterBase::ANIM_HASH_CATCHBALLTHROW_READY = Engine::Animator::Hash("CatchBallThrow_Ready");
const int CharacterBase::ANIM_HASH_CATCHBALLTHROW = Engine::Animator::Hash("CatchBallThrow");
const int CharacterBase::ANIM_HASH_BEING_CAPTURED = Engine::Animator::Hash("BeingCaptured");

void CharacterBase::ChangeState(E_UnitState key, Object* param) {
    // A null param travels as an empty any. Any other is stored as exactly Object*, so a state has
    // to any_cast to Object* and not to a derived type.
    _stateMachine->ChangeState(key, param ? std::any(param) : std::any());
    _OnChangeState(key, param);
}

void CharacterBase::TerminateState() {
    // A dead unit keeps its state, so an action that ends late cannot pull it back to Idle.
    if (!_isAlive)
        return;
    ChangeState(E_UnitState::Idle);
    _OnTerminateState();
}

void CharacterBase::DoTimingEvent(int param) {
    _stateMachine->DoTimingEvent(param);
}

E_UnitState CharacterBase::CurrentState() const {
    return _stateMachine->CurrentStateKey();
}

void CharacterBase::PlayAnim(int stateHashName, int layer, float normalizedTime) {
    if (Engine::Animator* animator = RequireAnimator())
        animator->Play(stateHashName, layer, normalizedTime);
}

void CharacterBase::PlayAnim_CrossFade_FixedTime(int stateHashName, int layer, float fixedTime) {
    // CrossFade takes the time before the layer, unlike this method; swapped, the int and the
    // float would convert silently.
    if (Engine::Animator* animator = RequireAnimator())
        animator->CrossFade(stateHashName, fixedTime, layer);
}

Animator* CharacterBase::RequireAnimator() const {
    Engine::Animator* animator = Animator();
    if (!animator)
        Log::Error("Unit의 Animator 가 null 입니다! : {}", GetGameObject().Name());
    return animator;
}

void CharacterBase::PlaySound(std::string_view effectName) {
    SoundManager::PlaySfx(effectName);
}

void CharacterBase::PlayRandomSound_4(std::string_view effectName) {
    // With "Hit" the candidates are "Hit1" and "Hit2".
    const std::string first = std::string(effectName) + "1";
    const std::string second = std::string(effectName) + "2";
    SoundManager::PlayRandomSfx(1, 1, SoundManager::DEFAULT_WINDOW, {first, second});
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
