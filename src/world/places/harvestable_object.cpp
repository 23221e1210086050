/*
 * Runs the cycle of a harvestable from full to empty and back. Awake enters its collider in a
 * shared map, through which Identify leads from a touched collider to the object. Harvest takes a
 * hit point, throws out the reward and starts the refill timer, which Update advances until its
 * alarm restores the hit points. Changes to _curHP go through SetHp, so the model, the zone and
 * the obstacle follow it.
 */
#include "world/places/harvestable_object.h"

#include "battle/battle_manager.h"
#include "common/extensions/transforms.h"
#include "common/haptic_util.h"
#include "common/time/time_manager.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/scene/define_component.h"
#include "world/items/stackable_item_helper.h"
#include "world/places/interaction_place.h"

namespace Tavrel::ArcadeWorld::Interaction {

namespace {

constexpr int ANIM_HASH_TREMBLE = Animator::Hash("Tremble");
constexpr int ANIM_HASH_REGROW = Animator::Hash("Regrow");
// The zone of an empty harvestable sinks out of the hero's reach, which leaves IsEnable to the torches.
constexpr float EMPTY_ZONE_HEIGHT = -5;

} // namespace

DEFINE_COMPONENT(HarvestableObject, _col, _animator, _interactionPlace, _obstacle, _harvestFXPivot, _harvestFX,
                 _isEnable, _interactionType, _stackableItemType, _maxHp, _refillDuration,
                 _rewardItemCount_Per_SingleHarvest, _increaseAmount_Per_EatSingleItem, _fullToEmptySkin,
                 _setLookingTarget)

HarvestableObject* HarvestableObject::Identify(Collider* identifier) {
    const auto found = _identifierDict.find(identifier);
    return found == _identifierDict.end() ? nullptr : found->second.Get();
}

void HarvestableObject::Awake() {
    _identifierDict[_col] = this;
    if (auto* place = Linked(_interactionPlace, "_interactionPlace")) {
        place->SetInteractionType(_interactionType);
        place->SetIsSetLookingTarget(_setLookingTarget);
    }
    _refillTimer.AddAlarmListener(this, &HarvestableObject::RefillSingleHp);
    // Goes through SetHp so that the right model shows from the start.
    SetHp(_maxHp);
    SetIsEnable(_isEnable);
}

void HarvestableObject::OnDestroy() {
    // Removes the entry so that Identify no longer finds this object.
    _identifierDict.erase(_col);
}

void HarvestableObject::Update() {
    _refillTimer.ElapsedTime(TimeManager::deltaTime());
    // Checked after the time has moved on, so the component switches itself off in the same frame
    // the wait ends.
    SetEnabled(!_refillTimer.TimeOver());
}

void HarvestableObject::SetIsEnable(bool isEnable) {
    _isEnable = isEnable;
    if (_interactionPlace)
        _interactionPlace->SetIsEnable(isEnable);
}

void HarvestableObject::SetHp(int hp) {
    _curHP = std::max(hp, 0);
    UpdateSkin_Hp();
}

void HarvestableObject::Harvest() {
    // A hit on an empty object yields nothing and does not restart the wait.
    if (_curHP == 0)
        return;
    SetHp(_curHP - 1);
    if (_animator)
        _animator->Play(ANIM_HASH_TREMBLE);

    const Vec3 origin = (_harvestFXPivot ? *_harvestFXPivot : GetTransform()).Position();
    // Each piece is thrown by its own call and carries the full amount: 3 pieces of 2 give 6, the
    // same product as YieldPerHit.
    for (int piece = 0; piece < _rewardItemCount_Per_SingleHarvest; ++piece)
        StackableItemHelper::SpitOutFromHarvestableObject(_stackableItemType, _increaseAmount_Per_EatSingleItem, 1,
                                                          origin, true);
    if (_harvestFX)
        BattleManager::CreateEffect_FromResources(_harvestFX, origin);

    // Every hit that counts starts the wait anew: with a duration of 5, hits at 0 and 3 bring the
    // refill at 8.
    _refillTimer.StartTimer(_refillDuration);
    // Update has switched the component off after the last wait, and the timer advances only in
    // Update.
    SetEnabled(true);
    HapticUtil::Haptic(HapticType::LightImpact);
}

// Restores all hit points at once, up to _maxHp. If they are already full, the regrow animation is
// not played.
void HarvestableObject::RefillSingleHp() {
    if (_curHP == _maxHp)
        return;
    SetHp(_maxHp);
    if (_animator)
        _animator->Play(ANIM_HASH_REGROW);
}

void HarvestableObject::UpdateSkin_Hp() {
    // The models run from full to empty. With five of them, 4 hit points give 5 - 1 - 4 = 0, the
    // first, and 0 hit points give 4, the last.
    const auto shown = std::ssize(_fullToEmptySkin) - 1 - _curHP;
    int index = 0;
    for (GameObject* skin : _fullToEmptySkin)
        if (skin)
            skin->SetActive(index++ == shown);

    // Zone and obstacle change only between empty and not empty, whatever number of hit points is
    // left.
    const bool isStanding = _curHP > 0;
    if (_interactionPlace)
        Common::Exrensions::SetLocalY(_interactionPlace->GetTransform(), isStanding ? 0 : EMPTY_ZONE_HEIGHT);
    if (_obstacle)
        _obstacle->SetObjectActive(isStanding);
}

void HarvestableObject::Validate() const {
    if (!_col || !_interactionPlace)
        ReportProblem("needs a collider and an interaction place");
    if (_interactionType == E_InteractionType::None || _stackableItemType == E_StackableItemType::Unknown)
        ReportProblem("needs an interaction and a resource");
    // A _maxHp of 4 needs five models, for 4 down to 0.
    if (std::ssize(_fullToEmptySkin) <= _maxHp)
        ReportProblem("needs a model for each hit point, and one for none");
}

} // namespace Tavrel::ArcadeWorld::Interaction
