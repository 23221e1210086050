/*
 * Links the map button to its popup and lets the onboarding state decide whether the button shows.
 * Init passes the transforms on to the popup and leaves it hidden until the button is pressed.
 */
#include "world/minimap/minimap_view.h"

#include "engine/scene/define_component.h"
#include "engine/ui/button.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "world/minimap/minimap_popup.h"

namespace Tavrel::ArcadeWorld::Minimap {

DEFINE_COMPONENT(MinimapView_Base, BTN_Minimap)
DEFINE_COMPONENT(MinimapView, _popup)

void MinimapView::Init(Transform* playerTrans, Transform* worldCenterPoint) {
    if (!IsWhole())
        return;
    _popup->Init(playerTrans, worldCenterPoint);
    // The current state is read once here because the event below reports only later changes.
    SetVisible(OnBoardingManager::Visible_UI_WorldMap());
    OnBoardingManager::OnChangeVisibleUI_WorldMap.Add(this, &MinimapView::SetVisible);
    _popup->Hide();
}

bool MinimapView::Visible() const {
    // Reads the button's own active state, so there is no separate flag to keep in step.
    return BTN_Minimap && BTN_Minimap->IsObjectActive();
}

void MinimapView::SetVisible(bool isShow) {
    if (!IsWhole())
        return;
    BTN_Minimap->SetObjectActive(isShow);
}

void MinimapView::OnButtonEvent(Button* button) {
    if (!IsWhole())
        return;
    if (button == BTN_Minimap)
        _popup->Show();
}

void MinimapView::Validate() const {
    if (!BTN_Minimap || !_popup)
        ReportProblem("needs its button and its popup");
}

} // namespace Tavrel::ArcadeWorld::Minimap
