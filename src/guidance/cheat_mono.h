#pragma once

#include "foundation/behaviour_base.h"

namespace Tavrel {

// The developer's keys, which the README lists. They do nothing outside a development build.
class CheatMono final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(CheatMono, Halvora::Util::BehaviourBase)

public:
    void Update() override;

    // For the HUD's hidden buttons as well.
    static void AddResources(int amount);
    static void EquipTestWeapon();
    // Outside a development build, switches the button off so that it takes no presses.
    static void KeepForDevelopment(Component* hiddenButton);
};

// A named list of objects.
struct Example {
    std::vector<Ref<GameObject>> objects;
    std::string name;
};

} // namespace Tavrel
