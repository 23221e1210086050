#pragma once

#include "common/time/game_timer.h"
#include "foundation/behaviour_base.h"
#include "statics/enums/stackable_item_type.h"
#include "world/places/interactable_character.h"

#include <unordered_map>
#include <vector>

namespace Engine {
class Animator;
class NavObstacle;
} // namespace Engine

namespace Tavrel::ArcadeWorld::Interaction {

class InteractionPlace;

// A tree or a rock. Each hit spills resource pieces and shows the next model; some seconds after the last hit it is
// whole again. It takes part in the frame only while that wait runs.
class HarvestableObject final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(HarvestableObject, Halvora::Util::BehaviourBase)

public:
    static HarvestableObject* Identify(Collider* identifier);

    bool IsEnable() const { return _isEnable; }
    void SetIsEnable(bool isEnable);
    E_InteractionType InteractionType() const { return _interactionType; }
    E_StackableItemType ItemType() const { return _stackableItemType; }
    int YieldPerHit() const { return _rewardItemCount_Per_SingleHarvest * _increaseAmount_Per_EatSingleItem; }
    int Hp() const { return _curHP; }
    void SetHp(int hp);

    void Harvest();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Validate() const override;

private:
    void RefillSingleHp();
    void UpdateSkin_Hp();

    [[clang::no_destroy]] static inline std::unordered_map<Ref<Collider>, Ref<HarvestableObject>> _identifierDict;

    Ref<Collider> _col;
    Ref<Animator> _animator;
    Ref<InteractionPlace> _interactionPlace;
    Ref<NavObstacle> _obstacle;
    Ref<Transform> _harvestFXPivot;
    Ref<GameObject> _harvestFX;
    bool _isEnable = true;
    E_InteractionType _interactionType = E_InteractionType::None;
    E_StackableItemType _stackableItemType = E_StackableItemType::Unknown;
    int _maxHp = 4;
    float _refillDuration = 5;
    int _rewardItemCount_Per_SingleHarvest = 1;
    int _increaseAmount_Per_EatSingleItem = 1;
    std::vector<Ref<GameObject>> _fullToEmptySkin;
    bool _setLookingTarget = true;
    int _curHP = 4;
    GameTimer _refillTimer;
};

} // namespace Tavrel::ArcadeWorld::Interaction

namespace Tavrel {
using ArcadeWorld::Interaction::HarvestableObject;
} // namespace Tavrel
