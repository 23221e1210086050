/*
 * Keeps the list of units within attack range and the battle flag, and launches basic attacks,
 * bullets and effects. Range colliders report contacts, Identify turns them into units, and the
 * list then decides whether EnterBattleIfOpposed and LeaveBattleIfUnopposed change the flag. An
 * attack needs that flag, a finished cooldown and a looking target, and its critical roll is
 * shared with CreateBullet through _isCrit_NextAttack.
 */
#include "characters/character_base.h"

#include "battle/battle_manager.h"
#include "battle/bullets/bullet.h"
#include "characters/character_basic_compos.h"
#include "characters/player/player.h"
#include "common/extensions/chance.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "foundation/collection_extensions.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

void CharacterBase::OnColliderEnterInAtkRange(Collider& other) {
    if (CharacterBase* opposite = Identify(&other))
        Add_EnemyInAtkRangeCount(opposite);
}

// A unit that has died is no longer known to Identify, so its exit is passed over here and
// ForgetFallenOpponents drops it instead.
void CharacterBase::OnColliderExitInAtkRange(Collider& other) {
    if (CharacterBase* opposite = Identify(&other))
        Remove_EnemyInAtkRangeCount(opposite);
}

void CharacterBase::Add_EnemyInAtkRangeCount(CharacterBase* opposite) {
    if (!opposite) {
        Log::Error("[Add_EnemyInAtkRangeCount] null 인 적을 발견했습니다. 무시합니다.");
        return;
    }
    // Neither camp nor duplicates are checked: a unit reported twice has two entries and needs two
    // removals.
    _enemiesInAtkRange.emplace_back(opposite);
    OnAdd_EnemyInAtkRangeCount(opposite);
}

void CharacterBase::Remove_EnemyInAtkRangeCount(CharacterBase* opposite) {
    // A null opposite is valid here: it matches an entry whose unit is gone, and the hook then
    // receives null.
    const auto found = std::ranges::find(_enemiesInAtkRange, opposite, &Ref<CharacterBase>::Get);
    if (found == _enemiesInAtkRange.end())
        return;
    _enemiesInAtkRange.erase(found);
    OnRemove_EnemyInAtkRangeCount(opposite);
}

void CharacterBase::ForgetFallenOpponents() {
    // Runs from the back because Remove_EnemyInAtkRangeCount erases during the loop. Three entries
    // are visited as 2, 1, 0, and an empty list not at all.
    for (std::size_t index = _enemiesInAtkRange.size(); index-- > 0;) {
        CharacterBase* opposite = _enemiesInAtkRange[index];
        if (!opposite || !opposite->IsAlive())
            Remove_EnemyInAtkRangeCount(opposite);
    }
    // A fallen monster comes back from its pool as another one, which may be anywhere in the world.
    if (_battleTarget && !_battleTarget->IsAlive())
        _battleTarget = nullptr;
}

// Death wiped the unit from every range list. Whoever stayed near while it lay there has to be met afresh.
void CharacterBase::RenewContacts() {
    _enemiesInAtkRange.clear();
    if (!IsObjectActive())
        return;
    const AtkRangeNotifier* notifier = _basicCompos ? _basicCompos->AtkRangeNotifier() : nullptr;
    for (Collider* collider : {GetCollider(), notifier ? notifier->GetComponent<Collider>() : nullptr}) {
        if (collider) {
            // Switching the body off and on lets others meet this unit again; doing so with the
            // notifier lets this unit meet them.
            collider->SetEnabled(false);
            collider->SetEnabled(true);
        }
    }
}

void CharacterBase::EnterBattleIfOpposed() {
    // The check on _inBattle matters, as SetInBattle would run the enter hooks again for a unit
    // already fighting.
    if (_isAlive && HasEnemiesInAtkRange() && !_inBattle)
        SetInBattle(true);
}

void CharacterBase::LeaveBattleIfUnopposed() {
    if (!HasEnemiesInAtkRange() && _inBattle)
        SetInBattle(false);
}

void CharacterBase::SetInBattle(bool inBattle) {
    if (_inRetreat)
        return;

    _inBattle = inBattle;
    if (_inBattle) {
        _OnEnterBattle();
        OnEnterBattle.Raise();
    }
    // Not an else: a listener may have called the battle off again.
    if (!_inBattle) {
        _lookingTarget = nullptr;
        _OnExitBattle();
        OnExitBattle.Raise();
    }
}

bool CharacterBase::CheckBasicAttackAble() const {
    // The Attack state counts too, so the next blow can follow the last without a return to Idle.
    return !_notAttack && _inBattle && (IsIdleState() || IsAttackState()) && _basicAttackTimer.TimeOver();
}

void CharacterBase::DoBasicAttack() {
    if (!_lookingTarget)
        return;
    // Rolled before the state change, so that a bullet created during the attack carries this
    // attack's result.
    RecalculateNextAttackIsCritical();
    ChangeState(E_UnitState::Attack);
    _basicAttackTimer.StartTimer(_originStat.AtkCoolTime());
}

void CharacterBase::RecalculateNextAttackIsCritical() {
    _isCrit_NextAttack = Common::Exrensions::RateCheck(_originStat.CritRate);
}

Bullet* CharacterBase::CreateBullet(std::string_view name, Vec3 startPos, Vec3 lookVectorOverride) {
    Bullet* bullet = BattleManager::CreateBullet(name, this, _isCrit_NextAttack, startPos, lookVectorOverride);
    if (bullet && _camp == E_Camp::Ally && this != BattleManager::Player())
        bullet->IsSubWeaponBullet = true;
    return bullet;
}

Effect* CharacterBase::CreateEffect(std::string_view name) {
    if (Halvora::Util::CollectionExtensions::IsNullOrEmpty(name))
        return nullptr;
    return BattleManager::CreateEffect(name, this);
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
