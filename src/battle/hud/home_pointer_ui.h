#pragma once

#include "ui_kit/ui_base.h"

namespace Tavrel::ArcadeWorld::Battle::UI {

class HomePointerUI_Base : public UIBase {
    DECLARE_COMPONENT(HomePointerUI_Base, UIBase)
};

// The place in the hero's HUD for a pointer toward home. It knows both ends but moves nothing: its widgets show
// whatever their template gives them.
class HomePointerUI final : public HomePointerUI_Base {
    DECLARE_COMPONENT(HomePointerUI, HomePointerUI_Base)

public:
    Ref<Transform> TF_Home;
    Ref<Transform> TF_Player;

    void Init(Transform* tf_player, Transform* tf_Home);
    void UpdateHomeFucusUI() {}
};

} // namespace Tavrel::ArcadeWorld::Battle::UI

namespace Tavrel {
using ArcadeWorld::Battle::UI::HomePointerUI;
} // namespace Tavrel
