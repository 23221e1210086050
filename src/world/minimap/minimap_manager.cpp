/*
 * Creates the minimap view from its template, keeps it across scene changes and hands it the two
 * transforms. Once that has succeeded, further calls do nothing, even with other transforms.
 */
#include "world/minimap/minimap_manager.h"

#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "world/minimap/minimap_view.h"

namespace Tavrel::ArcadeWorld::Minimap {

void MinimapManager::Init(Transform* playerTrans, Transform* worldCenterPoint) {
    if (_isInitialized)
        return;
    if (!playerTrans)
        return Log::Error("[MinimapManager - Init] playerTrans 가 널입니다.");
    if (!worldCenterPoint)
        return Log::Error("[MinimapManager - Init] worldCenterPoint 가 널입니다.");
    const auto* origin = Templates::Load<MinimapView>(VIEW_ORIGIN_PATH);
    if (!origin)
        return;
    _view = &Instantiate(*origin);
    KeepAcrossScenes(_view->GetGameObject());
    _view->Init(playerTrans, worldCenterPoint);
    // Set last, so a call that stopped early can be repeated.
    _isInitialized = true;
}

} // namespace Tavrel::ArcadeWorld::Minimap
