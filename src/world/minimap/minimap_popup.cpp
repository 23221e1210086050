/*
 * Moves a marker over the map picture each frame to match the player's offset from the world's
 * centre point. Init supplies both transforms, and only its first call counts.
 */
#include "world/minimap/minimap_popup.h"

#include "engine/scene/define_component.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace Tavrel::ArcadeWorld::Minimap {

DEFINE_COMPONENT(MinimapPopup_Base, BTN_Closer, RTF_PlayerPoint)
DEFINE_COMPONENT(MinimapPopup, _contentsRect, Hide)

void MinimapPopup::Init(Transform* playerTrans, Transform* worldCenterPoint) {
    if (std::exchange(_isInitialized, true))
        return;
    _playerTrans = playerTrans;
    _worldCenterPoint = worldCenterPoint;
}

void MinimapPopup::Show() {
    SetObjectActive(true);
}

void MinimapPopup::OnButtonEvent(Button* button) {
    if (button == BTN_Closer)
        Hide();
}

void MinimapPopup::Update() {
    if (!IsWhole())
        return;
    if (!_playerTrans || !_worldCenterPoint)
        return;
    const Vec3 offset = _playerTrans->Position() - _worldCenterPoint->Position();
    // World x and z become the picture's x and y. On a picture 340 wide, an offset of 85 in x
    // gives 85 * 340 / 170 = 170.
    RTF_PlayerPoint->SetAnchoredPosition(Vec2(offset.x, offset.z) * _contentsRect->Size() / WORLD_RECT.size);
}

// Its dimmer closes it as well as its button does.
void MinimapPopup::Validate() const {
    ReportMissingParts({"RTF_PlayerPoint", "_contentsRect"});
}

} // namespace Tavrel::ArcadeWorld::Minimap
