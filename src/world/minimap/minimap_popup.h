#pragma once

#include "foundation/namespaces.h"
#include "ui_kit/ui_base.h"

namespace Tavrel::ArcadeWorld::Minimap {

class MinimapPopup_Base : public UIBase {
    DECLARE_COMPONENT(MinimapPopup_Base, UIBase)

public:
    Ref<Button> BTN_Closer;
    Ref<RectTransform> RTF_PlayerPoint;
};

// A picture of the world with a marker that follows the hero.
class MinimapPopup final : public MinimapPopup_Base {
    DECLARE_COMPONENT(MinimapPopup, MinimapPopup_Base)

public:
    // The part of the world, round its centre point, that the picture covers.
    static constexpr Rect WORLD_RECT{{0, 0}, {170, 170}};

    void Init(Transform* playerTrans, Transform* worldCenterPoint);
    void Show();
    void Hide() { SetObjectActive(false); }

    void OnButtonEvent(Button* button) override;
    void Update() override;
    void Validate() const override;

private:
    Ref<Transform> _playerTrans;
    Ref<Transform> _worldCenterPoint;
    Ref<RectTransform> _contentsRect;
    bool _isInitialized = false;
};

} // namespace Tavrel::ArcadeWorld::Minimap
