#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Engine {
class CanvasGroup;
}

namespace Halvora::Util {

// Shorthands for a component's routines and delayed calls, and for showing and hiding a canvas group.
class BehaviourExtensions {
public:
    using Callback = std::function<void()>;

    // Runs the callback one frame later, or after the routine or wait; never when src is deactivated before that.
    static RoutineHandle Invoke(Component& src, Callback callback);
    static RoutineHandle Invoke(Component& src, Routine enumerator, Callback callback);
    static RoutineHandle Invoke(Component& src, WaitInstruction instruction, Callback callback);

    static void ReleaseCoroutine(Component& src, RoutineHandle& target);
    // Stops the routine in target and starts the given one, which may be empty, in its place.
    static void SwapCoroutine(Component& src, RoutineHandle& target, Routine routine);
    static RoutineHandle StopAllAndStartCoroutine(Component& src, Routine routine);

    static void CancelAndInvoke(Component& src, std::string_view methodName, float time);
    static void CancelAllAndInvoke(Component& src, std::string_view methodName, float time);

    static void Show(CanvasGroup& cg, bool blocksRaycasts = true, bool interactable = true);
    static void Hide(CanvasGroup& cg, bool blocksRaycasts = false, bool interactable = false);
};

} // namespace Halvora::Util
