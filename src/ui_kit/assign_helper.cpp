/*
 * Swaps the single click receiver in and out; refusing null leaves the mounted one in place.
 */
#include "ui_kit/assign_helper.h"

#include "engine/core/log.h"

namespace Halvora::UIv2 {

bool AssignHelper::MountUI(IClickEventable* script) {
    if (!script) {
        Log::Error("[Halvora.UIv2.AssignHelper.MountUI] UI 가 null 이거나 gameobject 가 null 입니다.");
        return false;
    }
    _mountedScript = script;
    return true;
}

void AssignHelper::UnmountUI(IClickEventable* script) {
    // A late unmount by a replaced receiver must not clear its successor.
    if (_mountedScript == script)
        _mountedScript = nullptr;
}

} // namespace Halvora::UIv2
