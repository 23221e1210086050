#pragma once

#include "foundation/behaviour_base.h"

namespace Tavrel::ArcadeWorld::Battle::Cargo {
class CargoUIMain;
}
namespace Tavrel::ArcadeWorld::Battle::UI {
class HomePointerUI;
}

namespace Tavrel {

// The part of the HUD that is about the hero: the home pointer and the cargo.
class PlayerHUD final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(PlayerHUD, Halvora::Util::BehaviourBase)

public:
    void Init(Transform* tf_player, Transform* tf_Home);
    void SetVisibleCargo(bool visible);

    void Validate() const override;

private:
    Ref<ArcadeWorld::Battle::UI::HomePointerUI> _homePointerUI;
    Ref<ArcadeWorld::Battle::Cargo::CargoUIMain> _cargoUIMain;
};

} // namespace Tavrel
