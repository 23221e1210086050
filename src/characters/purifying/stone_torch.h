#pragma once

#include "characters/unit_fwd.h"
#include "engine/scene/component.h"
#include "statics/enums/stackable_item_type.h"

#include <vector>

namespace Engine {
class Text;
}
namespace Tavrel::ArcadeWorld::Battle {
class PurifyLight;
}
namespace Tavrel::ArcadeWorld::ForBuilding {
class BuildingBase;
}
namespace Tavrel::ArcadeWorld::Interaction {
class HarvestableObject;
}

namespace Tavrel::ArcadeWorld::ForCharacter {

// A torch beside a spawn group. Every member that is knocked out sends it a soul stone, and with enough of them it
// lights: the group stops, what the torch held locked opens, and a reward spills. It is unlit again at every start.
class StoneTorch final : public Component {
    DECLARE_COMPONENT(StoneTorch, Component)

public:
    int CurKillCount() const { return _curKillCount; }
    int GoalKillCount() const { return _goalKillCount; }
    bool IsLit() const;
    void SetCurKillCount(int count);

    void OnEnemyDead(Enemy& enemy);
    void AddKillCount(int amount);
    void UpdateKillCount();
    void PurifyAndTorchLight();

    void Start() override;
    void Validate() const override;

private:
    bool IsWired() const;
    void UnlockSurroundings();
    Routine CO_SpreadClearGolds();

    Ref<Battle::PurifyLight> _purifyLight;
    Ref<EnemySpawnGroup> _enemySpawnGroup;
    Ref<GameObject> _FX_TorchFire;
    Ref<GameObject> _canvas;
    Ref<Text> _remainKillCountText;
    std::vector<Ref<ForBuilding::BuildingBase>> _lockBuildings;
    std::vector<Ref<Interaction::HarvestableObject>> _lockHarvestables;
    int _goalKillCount = 10;
    E_StackableItemType _rewardType = E_StackableItemType::Stackable_Gold;
    int _rewardAmount = 10;
    int _rewardItemSpreadTimes = 10;
    float _torchRadius = 3;
    int _curKillCount = 0;
    bool _isPuryfied = false;
};

} // namespace Tavrel::ArcadeWorld::ForCharacter

namespace Tavrel {
using ArcadeWorld::ForCharacter::StoneTorch;
} // namespace Tavrel
