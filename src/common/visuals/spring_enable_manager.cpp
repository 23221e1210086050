#include "common/visuals/spring_enable_manager.h"

#include "battle/battle_manager.h"
#include "characters/player/player.h"
#include "engine/animation/spring_reactor.h"
#include "engine/core/log.h"
#include "engine/scene/define_component.h"

namespace Tavrel::Common {

namespace {

// At exactly the limit the answer stays what it was.
bool IsWithin(float sqrDistance, float limit, bool wasWithin) {
    return wasWithin ? sqrDistance <= limit * limit : sqrDistance < limit * limit;
}

} // namespace

DEFINE_COMPONENT(SpringEnableManager, _useModelDisapear_WhenFaraway, _springList, _model)

void SpringEnableManager::SetSpringEnable(bool enable) {
    _springEnable = enable;
    for (SpringReactor* reactor : _springList) {
        if (reactor)
            reactor->SetEnabled(enable);
        else
            Log::Error("{}", GetGameObject().Name());
    }
}

void SpringEnableManager::SetModelVisible(bool visible) {
    _modelVisible = visible;
    if (_useModelDisapear_WhenFaraway && _model)
        _model->SetActive(visible);
}

void SpringEnableManager::Update() {
    const Player* hero = BattleManager::Player();
    if (!hero)
        return;
    const float sqrDistance = SqrLength(hero->GetTransform().Position() - GetTransform().Position());

    if (IsWithin(sqrDistance, VisibleDistance, _modelVisible) != _modelVisible) {
        SetModelVisible(!_modelVisible);
        if (!_modelVisible)
            SetSpringEnable(false);
    }
    if (_modelVisible && IsWithin(sqrDistance, EnableDistance, _springEnable) != _springEnable)
        SetSpringEnable(!_springEnable);
}

void SpringEnableManager::Validate() const {
    if (_useModelDisapear_WhenFaraway && !_model)
        ReportProblem("has no model to hide");
}

} // namespace Tavrel::Common
