/*
 * Answers who is on which side and which unit is nearest or farthest. The public queries narrow
 * down to two searches, one over the registered enemies and one over the hero and the allies, and
 * both feed a DistanceSearch one unit at a time. The enemy search can also steer away from recent
 * picks, which it records itself and which expire only as UpdatePickedEnemyList is fed time.
 */
#include "battle/battle_manager.h"

#include "characters/player/player.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/scene/transform.h"

namespace Tavrel::ArcadeWorld::Battle {

namespace {

// One pass over some units in search of the nearest or the farthest in range.
class DistanceSearch {
public:
    // Distances are compared squared, which spares a root per unit. With a limit of 5, a unit
    // offset by 3 and 4 gives 25 against 25 and is still in range.
    DistanceSearch(Vec3 origin, float rangeLimit, bool findFarthest)
        : _origin(origin), _sqrLimit(rangeLimit * rangeLimit), _findFarthest(findFarthest) {}

    // A unit that is to be avoided can only be the fallback. Whether it is, is asked only of a unit that would win.
    template <class Avoid>
    void Offer(CharacterBase& unit, Vec3 position, Avoid avoid) {
        const float distance = SqrLength(position - _origin);
        // Until there is a best, any unit in range passes. After that a unit must beat it
        // strictly, which is why the earlier of two equals stays.
        if (distance > _sqrLimit || (_best && !Beats(distance)))
            return;
        // Noted before the avoid test, so an avoided unit is remembered without replacing the
        // best. In a nearest search, an avoided unit at 2 leaves a best at 5 in place.
        _fallback = &unit;
        if (avoid())
            return;
        _best = &unit;
        _bestDistance = distance;
    }

    CharacterBase* Best() const { return _best; }
    CharacterBase* Fallback() const { return _fallback; }

private:
    bool Beats(float distance) const { return _findFarthest ? distance > _bestDistance : distance < _bestDistance; }

    Vec3 _origin;
    float _sqrLimit; // infinite for NO_RANGE_LIMIT
    bool _findFarthest;
    float _bestDistance = 0;
    CharacterBase* _best = nullptr;
    CharacterBase* _fallback = nullptr;
};

bool IsOnASide(const CharacterBase* unit) {
    // A null unit is treated as having no camp, so callers may use the unit freely once this
    // returns true.
    const E_Camp camp = unit ? unit->Camp() : E_Camp::None;
    if (camp == E_Camp::Ally || camp == E_Camp::Enemy)
        return true;
    Log::Error("[BattleManager.GetUnit_FarestOpposite] 지원하지 않는 CampType 입니다. : {0}", EnumName(camp));
    return false;
}

} // namespace

E_Camp BattleManager::GetOppositeCamp(E_Camp hostCamp) {
    if (hostCamp == E_Camp::Ally)
        return E_Camp::Enemy;
    if (hostCamp == E_Camp::Enemy)
        return E_Camp::Ally;
    Log::Error("There is no opposite camp of : {0}", EnumName(hostCamp));
    return E_Camp::None;
}

E_Camp BattleManager::GetTargetCamp(E_Camp hostCamp, E_TargetCamp targetCamp) {
    // The target is relative to the host: Ally means the host's own camp, so for an enemy host it
    // gives Enemy. Any target other than Ally and Opposite gives None without a log entry.
    if (targetCamp == E_TargetCamp::Ally)
        return hostCamp;
    return targetCamp == E_TargetCamp::Opposite ? GetOppositeCamp(hostCamp) : E_Camp::None;
}

CharacterBase* BattleManager::GetUnit_NearestOpposite(const CharacterBase* hostUnit, float rangeLimit) {
    if (!IsOnASide(hostUnit))
        return nullptr;
    return hostUnit->Camp() == E_Camp::Enemy ? GetNearestAlly(hostUnit->Position(), hostUnit, rangeLimit)
                                             : GetNearestEnemy(hostUnit->Position(), hostUnit, rangeLimit);
}

CharacterBase* BattleManager::GetUnit_FarthestOpposite(const CharacterBase* hostUnit, float rangeLimit) {
    if (!IsOnASide(hostUnit))
        return nullptr;
    return hostUnit->Camp() == E_Camp::Enemy ? Player() : GetFarthestEnemy(hostUnit->Position(), hostUnit, rangeLimit);
}

CharacterBase* BattleManager::GetNearestEnemy(Vec3 hostPos, const CharacterBase* hostUnit, float rangeLimit,
                                              bool isNotPickSameEnemyInOneSec) {
    return GetExtremeDistanceEnemy(hostPos, hostUnit, rangeLimit, false, isNotPickSameEnemyInOneSec);
}

CharacterBase* BattleManager::GetFarthestEnemy(Vec3 hostPos, const CharacterBase* hostUnit, float rangeLimit,
                                               bool isNotPickSameEnemyInOneSec) {
    return GetExtremeDistanceEnemy(hostPos, hostUnit, rangeLimit, true, isNotPickSameEnemyInOneSec);
}

CharacterBase* BattleManager::GetNearestEnemy_NotPickSameEnemy(Vec3 hostPos, const CharacterBase* hostUnit,
                                                               float rangeLimit) {
    return GetNearestEnemy(hostPos, hostUnit, rangeLimit, true);
}

CharacterBase* BattleManager::GetExtremeDistanceEnemy(Vec3 hostPos, const CharacterBase* hostUnit, float rangeLimit,
                                                      bool findFarthest, bool isNotPickSameEnemyInOneSec) {
    // Distance is measured from hostPos, which need not be where hostUnit stands. The unit serves
    // only to keep the host from finding itself, and may be null.
    DistanceSearch search(hostPos, rangeLimit, findFarthest);
    for (const auto& [enemy, transform] : _enemies)
        if (enemy != hostUnit)
            search.Offer(*enemy, transform->Position(), [&] { return isNotPickSameEnemyInOneSec && WasPicked(enemy); });

    // Reached with a fallback only if every unit in range was picked lately. That pick is not
    // recorded again, so its second is not extended. With nothing in range the fallback is null
    // too.
    if (!search.Best())
        return search.Fallback();
    // Queries without the flag leave no trace, so they do not affect what a flagged query avoids.
    if (isNotPickSameEnemyInOneSec)
        AddPickedEnemy(*search.Best());
    return search.Best();
}

CharacterBase* BattleManager::GetNearestAlly(Vec3 hostPos, const CharacterBase* hostUnit, float rangeLimit,
                                             bool isNotPickSameEnemyInOneSec) {
    return GetExtremeDistanceAlly(hostPos, hostUnit, rangeLimit, false, isNotPickSameEnemyInOneSec);
}

CharacterBase* BattleManager::GetFarthestAlly(Vec3 hostPos, const CharacterBase* hostUnit, float rangeLimit,
                                              bool isNotPickSameEnemyInOneSec) {
    return GetExtremeDistanceAlly(hostPos, hostUnit, rangeLimit, true, isNotPickSameEnemyInOneSec);
}

CharacterBase* BattleManager::GetExtremeDistanceAlly(Vec3 hostPos, const CharacterBase* hostUnit, float rangeLimit,
                                                     bool findFarthest, bool /*isNotPickSameEnemyInOneSec*/) {
    DistanceSearch search(hostPos, rangeLimit, findFarthest);
    // Nobody is avoided here, so the best alone is the answer and the fallback need not be
    // consulted.
    constexpr auto NEVER = [] { return false; };
    if (_player)
        search.Offer(*_player, _player->Position(), NEVER);
    // Entries are checked for null and for life at query time, because the copied list is renewed
    // only when the event is raised.
    for (CharacterBase* ally : _allies)
        if (ally && ally->IsAlive() && ally != hostUnit)
            search.Offer(*ally, ally->Position(), NEVER);
    return search.Best();
}

bool BattleManager::WasPicked(const CharacterBase* enemy) {
    // One live entry is enough, so a unit recorded twice stays avoided until its later entry
    // expires.
    return std::ranges::any_of(_pickedEnemyList, [enemy](const PickedEnemy& picked) { return picked.enemy == enemy; });
}

void BattleManager::AddPickedEnemy(CharacterBase& e) {
    _pickedEnemyList.push_back({&e, {}});
    // The timer is started on the stored entry, after the push, so it is the one that
    // UpdatePickedEnemyList advances.
    _pickedEnemyList.back().timer.StartTimer(NOT_PICK_SAME_ENEMY_DURATION_TIME);
}

void BattleManager::UpdatePickedEnemyList(float deltaTime) {
    for (PickedEnemy& picked : _pickedEnemyList)
        picked.timer.ElapsedTime(deltaTime);
    // Removal follows once all timers have moved on. With steps of 0.4 seconds an entry stands at
    // 0.4, then 0.8, and goes on the third call at 1.2.
    std::erase_if(_pickedEnemyList, [](const PickedEnemy& picked) { return picked.timer.TimeOver(); });
}

} // namespace Tavrel::ArcadeWorld::Battle
