#pragma once

#include "ui_kit/ui_base.h"

namespace Halvora::UIv2 {

// Holds one receiver of clicks.
class AssignHelper {
public:
    // Replaces the earlier one. False for null.
    static bool MountUI(IClickEventable* script);
    // Nothing unless this one is mounted.
    static void UnmountUI(IClickEventable* script);
    static IClickEventable* MountedScript() { return _mountedScript; }

private:
    static inline Ref<IClickEventable> _mountedScript;
};

} // namespace Halvora::UIv2
