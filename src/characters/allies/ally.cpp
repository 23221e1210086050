/*
 * Runs a captured monster that fights beside its owner. Init stores the owner and the data row,
 * and OnInit fits the ally's own states into the state machine before bringing it to life. After
 * that the states do the moving and fighting, while this class answers their questions about
 * anchor and target and moves the ally in and out of battle as enemies enter and leave its range.
 */
#include "characters/allies/ally.h"

#include "battle/battle_manager.h"
#include "characters/allies/ally_states.h"
#include "characters/character_basic_compos.h"
#include "characters/player/player.h"
#include "characters/states/character_state_machine.h"
#include "engine/scene/define_component.h"
#include "statics/records/ally_data.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

DEFINE_COMPONENT(Ally)

void Ally::Init(const Halvora::Statics::AllyData* data, IAllyOwner* ownerPlayer) {
    if (!ownerPlayer)
        return Log::Error("[Ally - Init] ownerPlayer is null.");
    _ownerPlayer = ownerPlayer;
    if (!data)
        return Log::Error("[Ally - Init] data is null.");
    // Has to be stored before CharacterBase::Init, since OnInit dereferences it.
    _data = data;

    if (_basicCompos && _basicCompos->ShadowManager())
        _basicCompos->ShadowManager()->ShowPartnerRing(data->UnitSize_Enum);
    CharacterBase::Init(E_Camp::Ally, UnitStat());
}

void Ally::OnInit() {
    CharacterStateMachine& machine = StateMachine();
    // Idle, Attack and Die take the place of the sets already mapped to those keys, while
    // AttackReady and ReGroup are added. All must be in place before ResetAndAlive.
    machine.RemapStateSet<State_Idle_Ally>();
    machine.RemapStateSet<State_Attack_Ally>();
    machine.RemapStateSet<State_Die_Ally>();
    machine.AddStateSet<State_AttackReady_Ally>();
    machine.AddStateSet<State_ReGroup_Ally>();
    ApplyRow(*_data);
    ResetAndAlive();
}

void Ally::OnAlive() {
    ForgetAttack();
    BorrowHud(E_CharacterHUDType::Ally);
}

// The game object is kept, so that ResetAndAlive can bring the ally back later. Only OnRelease
// destroys it.
void Ally::OnDeadDisappear() {
    ReturnHud();
    LeaveField();
}

void Ally::OnRelease() {
    ReturnHud();
    LeaveField();
    Destroy(&GetGameObject());
}

void Ally::Update() {
    SkillUnit::Update();
    // An attack under way is not cut short; the ally turns back once it is in one of these two
    // states again.
    if ((IsIdleState() || CurrentState() == E_UnitState::AttackReady) && IsLeftBehind())
        ChangeState(E_UnitState::Ally_ReGroup);
}

bool Ally::IsAtAnchor() const {
    // MOVE_STOP_DISTANCE is compared with a squared length here, which is why its root is taken
    // below, where plain distances are added.
    if (SqrLength(_anchorFooting - Position()) <= MOVE_STOP_DISTANCE)
        return true;
    if (!_ownerPlayer)
        return false;
    const Vec3 owner = _ownerPlayer->GetRootTransform().Position();
    // Twice the ally's own radius stands for both bodies. With a radius of 0.5, the footing must
    // lie less than 1 from the owner, and the ally less than 1 plus the stopping distance.
    const float bodies = 2 * ColRadius();
    return glm::distance(_anchorFooting, owner) < bodies &&
           glm::distance(Position(), owner) < bodies + std::sqrt(MOVE_STOP_DISTANCE);
}

bool Ally::IsLeftBehind() const {
    return _ownerPlayer && SqrLength(_ownerPlayer->GetRootTransform().Position() - Position()) >=
                               PLAYER_FOLLOW_DISTANCE * PLAYER_FOLLOW_DISTANCE;
}

void Ally::RefreshBattleTarget() {
    const Player* hero = BattleManager::Player();
    if (IBattleTarget* shared = hero ? hero->BattleTarget() : nullptr; shared && shared->IsAlive())
        return SetBattleTarget(shared);

    // May be null; the target is then set to null and the look direction stays as it was.
    CharacterBase* nearest = BattleManager::GetUnit_NearestOpposite(this);
    SetBattleTarget(nearest);
    if (nearest) {
        SetLookingTargetTF(&nearest->GetTransform());
        SetLookVector(nearest->Position() - Position());
    }
}

void Ally::_OnTerminateState() {
    ForgetAttack();
    if (!NotAttack())
        EnterBattleIfOpposed();
}

void Ally::OnAdd_EnemyInAtkRangeCount(CharacterBase* /*opposite*/) {
    if (!NotAttack())
        EnterBattleIfOpposed();
}

void Ally::OnRemove_EnemyInAtkRangeCount(CharacterBase* /*opposite*/) {
    if (!NotAttack())
        LeaveBattleIfUnopposed();
}

void Ally::_OnDamaged(int amount, CharacterBase* /*attackerUnit*/, bool isCrit, bool isSubWeaponAttack) {
    ShowHit(amount, isCrit, isSubWeaponAttack);
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
