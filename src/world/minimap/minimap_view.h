#pragma once

#include "foundation/namespaces.h"
#include "ui_kit/ui_base.h"

namespace Tavrel::ArcadeWorld::Minimap {

class MinimapPopup;

class MinimapView_Base : public UIBase {
    DECLARE_COMPONENT(MinimapView_Base, UIBase)

public:
    Ref<Button> BTN_Minimap;
};

// The button that opens the map. It appears once the tutorial has revealed the map.
class MinimapView final : public MinimapView_Base {
    DECLARE_COMPONENT(MinimapView, MinimapView_Base)

public:
    void Init(Transform* playerTrans, Transform* worldCenterPoint);
    bool Visible() const;
    void SetVisible(bool isShow);

    void OnButtonEvent(Button* button) override;
    void Validate() const override;

private:
    Ref<MinimapPopup> _popup;
};

} // namespace Tavrel::ArcadeWorld::Minimap
