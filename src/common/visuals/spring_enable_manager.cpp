/*
 * Shows, hides and bounces decorations by their distance from the player. Each enabled one has an
 * entry in a shared list, with copies of its position and its two states, so UpdateAll can test
 * distances without reaching into the components. Only where a state would change does it call
 * Follow, whose setters update the component and its entry together. UpdateAll first takes in
 * moved positions and closes holes, then measures.
 */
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
    // Comparing squares spares a square root: for a limit of 10, 99 is within and 101 is not.
    return wasWithin ? sqrDistance <= limit * limit : sqrDistance < limit * limit;
}

// The enabled decorations in the order they were enabled, with a copy of what decides whether each is to change. A
// disabled one leaves a hole, closed at the next update.
struct Listed {
    SpringEnableManager* manager;
    Vec3 position;
    bool visible;
    bool bouncing;
};
// The list is not destroyed at process exit, so a decoration disabled that late still finds it.
[[clang::no_destroy]] std::vector<Listed> listed;
std::size_t holes = 0;

} // namespace

DEFINE_COMPONENT(SpringEnableManager, _useModelDisapear_WhenFaraway, _springList, _model)

void SpringEnableManager::SetSpringEnable(bool enable) {
    _springEnable = enable;
    // Keeps the copy in step, or UpdateAll would decide on an old state. An unlisted decoration
    // has no entry, and OnEnable copies its fields when it is listed.
    if (_listIndex != UNLISTED)
        listed[_listIndex].bouncing = enable;
    for (SpringReactor* reactor : _springList) {
        if (reactor)
            reactor->SetEnabled(enable);
        else
            Log::Error("{}", GetGameObject().Name());
    }
}

void SpringEnableManager::SetModelVisible(bool visible) {
    _modelVisible = visible;
    if (_listIndex != UNLISTED)
        listed[_listIndex].visible = visible;
    // Without the flag the model stays in sight, yet the state is still recorded and still decides
    // whether the springs may bounce.
    if (_useModelDisapear_WhenFaraway && _model)
        _model->SetActive(visible);
}

void SpringEnableManager::OnEnable() {
    _listIndex = listed.size();
    // The position is read here once; later UpdateAll refreshes it for transforms reported as
    // moved.
    listed.push_back({this, GetTransform().Position(), _modelVisible, _springEnable});
    GetTransform().Watch(Transform::Watcher::Decorations);
}

void SpringEnableManager::OnDisable() {
    // Erasing the entry here would shift those behind it, perhaps in the middle of UpdateAll's
    // loop, and leave their indices wrong.
    listed[std::exchange(_listIndex, UNLISTED)].manager = nullptr;
    ++holes;
}

void SpringEnableManager::UpdateAll() {
    Transform::TakeMoved(Transform::Watcher::Decorations, [](Transform& transform) {
        transform.GetGameObject().ForEachComponent<SpringEnableManager>([&](const SpringEnableManager& manager) {
            if (manager._listIndex != UNLISTED)
                listed[manager._listIndex].position = transform.Position();
        });
    });
    if (std::exchange(holes, 0) > 0) {
        std::erase_if(listed, [](const Listed& entry) { return !entry.manager; });
        // Closing a hole moves later entries down, so each manager is told its new place: with a
        // hole at 1, the entry at 2 becomes 1.
        for (std::size_t i = 0; i < listed.size(); ++i)
            listed[i].manager->_listIndex = i;
    }

    const Player* hero = BattleManager::Player();
    if (!hero)
        return;
    const Vec3 heroPosition = hero->GetTransform().Position();
    // By index: showing or hiding a model may enable or disable decorations.
    for (std::size_t i = 0; i < listed.size(); ++i) {
        // The reference must not be used after Follow, which may add entries and so move the
        // list's storage.
        const Listed& entry = listed[i];
        const float sqrDistance = SqrLength(heroPosition - entry.position);
        const bool changesSight = IsWithin(sqrDistance, VisibleDistance, entry.visible) != entry.visible;
        const bool changesReach =
            entry.visible && IsWithin(sqrDistance, EnableDistance, entry.bouncing) != entry.bouncing;
        // An entry whose decoration was disabled earlier in this loop still holds its old values,
        // hence the check of its manager.
        if (entry.manager && (changesSight || changesReach))
            entry.manager->Follow(sqrDistance);
    }
}

void SpringEnableManager::Follow(float sqrDistance) {
    // Sight is settled before reach: hiding also stops the springs, and a decoration that has just
    // appeared may start to bounce in the same call.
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
