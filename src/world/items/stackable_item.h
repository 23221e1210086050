#pragma once

#include "world/items/stackable_item_base.h"

namespace Tavrel::ArcadeWorld::Stackable {

// The ordinary resource piece. It can be picked up a second after it has left its pool.
class StackableItem final : public StackableItemBase {
    DECLARE_COMPONENT(StackableItem, StackableItemBase)

public:
    static constexpr float ENABLE_INTERACT_TIME = 1.0F;

    void OnStackPlaceStacked() override;
    void Update() override;

private:
    void OnInit() override;
    void OnGet() override;
    void OnRelease() override {}
    void OnReturn() override {}
    void EnableInteract() { SetInteractable(true); }

    GameTimer _interactTimer;
};

} // namespace Tavrel::ArcadeWorld::Stackable

namespace Tavrel {
using ArcadeWorld::Stackable::StackableItem;
} // namespace Tavrel
