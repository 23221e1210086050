#pragma once

#include "drive/autoplay/controls.h"
#include "statics/enums/ability_type.h"

namespace Drive {

// What the autoplayer does on the game's screens. Each operation begins and ends with every screen closed.
class Menus {
public:
    explicit Menus(Controls& controls) : _controls(controls) {}

    // Closes whatever has opened, hatching the eggs that it passes. True when anything was open.
    bool Dismiss();
    bool ClaimQuest();
    void Upgrade(Tavrel::E_AbilityType ability);
    // Buys a slot if it can, and fills the slots with the strongest allies. True when there was anything to do.
    bool ArrangeAllies();

    static bool WantsToArrangeWeapons();
    // These two begin on the smithy's screen.
    void ArrangeWeapons();
    void DrawWeapon();

private:
    Controls& _controls;
};

} // namespace Drive
