/*
 * Drives a monster state by state, with updates that steer the host and hand over through
 * ChangeState or TerminateState. Idle leads to AttackReady once battle starts, and AttackReady to
 * Attack once a skill, a living target and reach come together. Wandering and Retreat end on
 * arrival, Wandering also when a battle starts. The capture runs as a coroutine instead of an
 * update: a failed one leaves BeingCaptured for Die and lets the monster grow again.
 */
#include "characters/enemies/enemy_states.h"

#include "battle/effects/effect.h"
#include "characters/character_basic_compos.h"
#include "characters/character_skin.h"
#include "characters/states/state_poses.h"
#include "common/so_config_data.h"
#include "common/time/time_manager.h"
#include "world/world_manager.h"

namespace Tavrel::ArcadeWorld::ForCharacter {
namespace {

void ShowShadow(const CharacterBase& unit, bool visible) {
    if (CharacterShadowManager* shadow = unit.BasicCompos() ? unit.BasicCompos()->ShadowManager() : nullptr)
        shadow->SetVisible_Shadow(visible);
}

void Glow(const CharacterBase& unit, Color color) {
    if (CharacterSkin* skin = unit.Skin())
        skin->SetEmissionColorToAllRenderers(color);
}

// A monster that breaks out of a ball is still tiny, and an effect fitted to it then would grow with it into a giant.
Effect* AttachAtFullSize(CharacterBase& unit, std::string_view effectKey) {
    Transform& body = unit.GetTransform();
    const Vec3 scale = body.LocalScale();
    body.SetLocalScale(VEC_ONE);
    Effect* effect = unit.CreateEffect(effectKey);
    body.SetLocalScale(scale);
    return effect;
}

} // namespace

void State_Idle_Enemy::OnStart(Enemy& host) {
    PlayIdlePose(host);
}

void State_Idle_Enemy::OnUpdate(Enemy& host) {
    // A monster thrown into the air has to land before it joins the fight.
    if (host.IsAlive() && host.InBattle() && !host.InAirborne())
        host.ChangeState(E_UnitState::AttackReady);
}

void State_AttackReady_Enemy::OnStart(Enemy& host) {
    host.SetActiveBattleSkill();
}

void State_AttackReady_Enemy::OnUpdate(Enemy& host) {
    if (!host.IsAlive())
        return;
    // An update settles one missing thing and returns, first the skill and then the target, so a
    // monster that lacks both moves on the third update at the earliest.
    if (!host.CurActiveSkill())
        return host.SetActiveBattleSkill();
    const IBattleTarget* target = host.LivingTarget();
    if (!target)
        return host.RefreshBattleTarget();
    if (!host.NotAttack() && host.IsInReach(*target))
        return host.ChangeState(E_UnitState::Attack);

    // A monster that does not attack reverses the heading, so it runs from the target and also
    // looks the way it runs.
    const Vec3 heading = host.NotAttack() ? -host.DirectionTo(*target) : host.DirectionTo(*target);
    host.Move_Agent(host.Position() + heading);
    host.SetLookVector(heading);
}

void State_Wandering::OnStart(CharacterBase& host) {
    PlayIdlePose(host);
}

void State_Wandering::OnUpdate(CharacterBase& host) {
    // The limit is a squared distance, so arrival means closer than about 0.71; the 0.8 in
    // State_Retreat comes to about 0.89.
    constexpr float ARRIVED_SQUARED = 0.5F;
    if (!host.IsAlive())
        return;
    const Vec3 goal = host.WanderDestPos();
    host.Move_Agent({goal.x, host.Position().y, goal.z});
    if (host.InBattle() || SqrLength(goal - host.Position()) < ARRIVED_SQUARED)
        host.TerminateState();
}

void State_Retreat::OnStart(CharacterBase& host) {
    PlayIdlePose(host);
    host.UpdateAgentSpeedFromOriginStat_RetreatSpeed();
    host.SetInRetreat(true);
}

void State_Retreat::OnUpdate(CharacterBase& host) {
    constexpr float ARRIVED_SQUARED = 0.8F;
    if (!host.IsAlive())
        return;
    host.Move_Agent(host.BirthPos());
    if (SqrLength(host.BirthPos() - host.Position()) < ARRIVED_SQUARED)
        host.TerminateState();
}

// Takes back the speed and the flag set in OnStart, whatever state follows. Leaving battle here
// also drops a fight that a hit started on the way home.
void State_Retreat::OnFinish(CharacterBase& host, E_UnitState /*nextStateKey*/) {
    host.UpdateAgentSpeedFromOriginStat_MoveSpeed();
    host.SetInRetreat(false);
    host.SetInBattle(false);
}

void State_Die_Enemy::OnStart(Enemy& host) {
    if (host.IsStunAfterDead())
        stunFX = AttachAtFullSize(host, C_STUNFX_KEY);
    else
        ShowShadow(host, false);
    PlayFall(host);
}

void State_Die_Enemy::OnFinish(Enemy& host, E_UnitState /*nextStateKey*/) {
    // By now the pool may have lent the effect to another monster.
    Effect* mark = std::exchange(stunFX, nullptr);
    if (mark && mark->HostUnit() == &host)
        mark->Die();
}

void State_BeingCaptured_Enemy::OnStart(Enemy& host) {
    SwapCoroutine(_absorbCoroutine, Co_Absorb(&host, Direction::In));
}

void State_BeingCaptured_Enemy::OnFinish(Enemy& host, E_UnitState nextStateKey) {
    // One handle serves both directions, so that growing out takes the place of a shrink still
    // under way instead of competing with it for position and scale.
    if (nextStateKey == E_UnitState::Die)
        SwapCoroutine(_absorbCoroutine, Co_Absorb(&host, Direction::Out));
}

Routine State_BeingCaptured_Enemy::Co_Absorb(Ref<Enemy> host, Direction direction) {
    constexpr Vec3 SAG{0, -0.8F, 0};
    const SO_ConfigData& config = WorldManager::SO_Config();
    const bool absorbing = direction == Direction::In;
    // The ball's position is read once, before the first wait, so the host may forget its ball
    // while the routine runs.
    const Transform* ball = host->TF_CapturedMonsterBall();
    const Vec3 inside = ball ? ball->Position() : host->Position();
    const Vec3 start = absorbing ? host->Position() : inside;
    const Vec3 end = absorbing ? inside : host->Position();

    ShowShadow(*host, !absorbing);
    Glow(*host, config.MonsterBall_AbsorveEmissionColor);
    for (float elapsed = 0; elapsed < ABSORB_DURATION;) {
        elapsed += TimeManager::deltaTime();
        const float way = Clamp01(config.MonsterBall_AbsorveMoveCurve.Evaluate(elapsed / ABSORB_DURATION));
        const float sag = Clamp01(config.MonsterBall_AbsorveYCurve.Evaluate(elapsed / ABSORB_DURATION));
        host->GetTransform().SetPosition(Lerp(start, end, way) + SAG * sag);
        // At a way of 0.25 the monster has a scale of 0.75 when going in and of 0.25 when coming
        // out.
        host->GetTransform().SetLocalScale(Vec3(absorbing ? 1 - way : way));
        co_await NextFrame();
    }
    Glow(*host, COLOR_BLACK);
    // Set outright, since the last curve values, the sag above all, may leave the body off its end
    // point.
    host->GetTransform().SetPosition(end);
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
