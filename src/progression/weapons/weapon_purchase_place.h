#pragma once

#include "engine/scene/component.h"

// Marks a place in the scene. It has no fields and no behaviour.
class WeaponPurchasePlace final : public Engine::Component {
    DECLARE_COMPONENT(WeaponPurchasePlace, Engine::Component)
};
