#include "drive/state_report.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/ui_system.h"

#include <nlohmann/json.hpp>

namespace Drive {
namespace {

using namespace Engine;

Json Buttons() {
    Json buttons = Json::array();
    for (const ReachableButton& button : UiSystem::ReachableButtons()) {
        const Vec2 topLeft = FlipY({button.area.min.x, button.area.Max().y});
        buttons.push_back({{"name", button.object->Name()},
                           {"x", std::lround(topLeft.x)},
                           {"y", std::lround(topLeft.y)},
                           {"w", std::lround(button.area.size.x)},
                           {"h", std::lround(button.area.size.y)}});
    }
    return buttons;
}

} // namespace

Json StateReport() {
    return {{"frame", Time::FrameCount()}, {"errors", Log::ErrorCount()}, {"buttons", Buttons()}};
}

} // namespace Drive
