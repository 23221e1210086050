/*
 * Plays the clips of the plain idle and attack states. The attack's hit box is created by the
 * clip's timing event, not by the start of the state.
 */
#include "characters/states/shared_states.h"

#include "characters/states/state_poses.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

void State_Idle::OnStart(CharacterBase& host) {
    PlayIdlePose(host);
}

void State_Idle::OnUpdate(CharacterBase& host) {
    if (host.IsAlive())
        host.FaceLookingTarget();
}

void State_Attack::OnStart(CharacterBase& host) {
    host.PlayAnim_CrossFade_FixedTime(CharacterBase::ANIM_HASH_ATTACK, CharacterBase::ANIM_LAYER_STATE, 0);
}

// Each update sends a living enemy in battle one look vector ahead of where it stands.
void State_Attack::OnUpdate(CharacterBase& host) {
    if (host.IsAlive() && host.Camp() == E_Camp::Enemy && host.InBattle())
        host.Move_Agent(host.Position() + host.LookVector());
}

void State_Attack::OnTimingEvent(CharacterBase& host, int /*param*/) {
    host.CreateBullet("BasicMelee_HitBox", host.StrikePoint());
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
