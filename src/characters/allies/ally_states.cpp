/*
 * Decides frame by frame what an ally does: follow its footing, close in and attack, or run back
 * to the owner. Idle hands over to AttackReady when a battle starts, and ReGroup, which
 * Ally::Update sets off, ends by terminating itself at the anchor.
 */
#include "characters/allies/ally_states.h"

#include "characters/states/state_poses.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

void State_Idle_Ally::OnStart(Ally& host) {
    PlayIdlePose(host);
}

void State_Idle_Ally::OnUpdate(Ally& host) {
    if (!host.IsAlive())
        return;
    // An ally in the air keeps its Idle state even in battle, and joins in once it has landed.
    if (host.InBattle() && !host.InAirborne())
        host.ChangeState(E_UnitState::AttackReady);
    else
        host.Move_Agent(host.AnchorFooting());
}

void State_AttackReady_Ally::OnStart(Ally& host) {
    host.SetActiveBattleSkill();
    host.RefreshBattleTarget();
}

void State_AttackReady_Ally::OnUpdate(Ally& host) {
    if (!host.IsAlive())
        return;
    // One step is taken per frame: find a living target, then choose a skill, then attack if in
    // reach or else walk closer.
    const IBattleTarget* target = host.LivingTarget();
    if (!target)
        host.RefreshBattleTarget();
    else if (!host.CurActiveSkill())
        host.SetActiveBattleSkill();
    else if (host.IsInReach(*target))
        host.ChangeState(E_UnitState::Attack);
    else
        host.Move_Agent(host.Position() + host.DirectionTo(*target));
}

void State_ReGroup_Ally::OnStart(Ally& host) {
    // Without this, Idle would send the ally straight back to AttackReady. Terminating the state
    // lets it enter battle again if enemies are near.
    host.SetInBattle(false);
    host.UpdateAgentSpeedFromOriginStat_RetreatSpeed();
}

void State_ReGroup_Ally::OnUpdate(Ally& host) {
    if (!host.IsAlive())
        return;
    if (host.IsAtAnchor())
        host.TerminateState();
    else
        host.Move_Agent(host.AnchorFooting());
}

void State_ReGroup_Ally::OnFinish(Ally& host, E_UnitState /*nextStateKey*/) {
    // Undoes the retreat speed set in OnStart, whichever state comes next.
    host.UpdateAgentSpeedFromOriginStat_MoveSpeed();
}

void State_Die_Ally::OnStart(CharacterBase& host) {
    PlayFall(host);
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
