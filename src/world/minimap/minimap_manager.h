#pragma once

#include "engine/scene/transform.h"
#include "foundation/namespaces.h"

#include <string_view>

namespace Tavrel::ArcadeWorld::Minimap {

class MinimapView;

// Makes the map's button and popup, once for the process.
class MinimapManager {
public:
    static constexpr std::string_view VIEW_ORIGIN_PATH = "ArcadeWorld/Minimap/MinimapView";

    static void Init(Transform* playerTrans, Transform* worldCenterPoint);

private:
    static inline Ref<MinimapView> _view;
    static inline bool _isInitialized = false;
};

} // namespace Tavrel::ArcadeWorld::Minimap

namespace Tavrel {
using ArcadeWorld::Minimap::MinimapManager;
} // namespace Tavrel
