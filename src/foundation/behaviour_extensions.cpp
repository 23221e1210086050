/*
 * Wraps a component's routine and delayed-call functions so that old work is stopped or cancelled
 * before new work starts. The Invoke overloads all end in one small coroutine that waits and then
 * calls back. Show and Hide share a helper that sets a canvas group's three properties together.
 */
#include "foundation/behaviour_extensions.h"

#include "engine/ui/canvas_group.h"

namespace Halvora::Util {

namespace {

// Both parameters are taken by value so that they live in the coroutine, which outlasts the Invoke
// call that made it. An empty callback is allowed and just ends the routine.
template <class Job>
Routine WaitForInvoke(Job job, BehaviourExtensions::Callback callback) {
    co_await job;
    if (callback) {
        callback();
    }
}

void SetGroup(CanvasGroup& group, float alpha, bool blocksRaycasts, bool interactable) {
    group.SetAlpha(alpha);
    group.SetBlocksRaycasts(blocksRaycasts);
    group.SetInteractable(interactable);
}

} // namespace

RoutineHandle BehaviourExtensions::Invoke(Component& src, Callback callback) {
    return Invoke(src, NextFrame(), std::move(callback));
}

RoutineHandle BehaviourExtensions::Invoke(Component& src, Routine enumerator, Callback callback) {
    return src.StartRoutine(WaitForInvoke(std::move(enumerator), std::move(callback)));
}

RoutineHandle BehaviourExtensions::Invoke(Component& src, WaitInstruction instruction, Callback callback) {
    return src.StartRoutine(WaitForInvoke(instruction, std::move(callback)));
}

void BehaviourExtensions::ReleaseCoroutine(Component&, RoutineHandle& target) {
    target.Stop();
}

// The handle is overwritten here, so the old routine must be stopped first, while target still
// refers to it.
void BehaviourExtensions::SwapCoroutine(Component& src, RoutineHandle& target, Routine routine) {
    target.Stop();
    target = src.StartRoutine(std::move(routine));
}

// The order matters: starting first would let StopAllRoutines stop the new routine too.
RoutineHandle BehaviourExtensions::StopAllAndStartCoroutine(Component& src, Routine routine) {
    src.StopAllRoutines();
    return src.StartRoutine(std::move(routine));
}

// Repeated calls with one name restart the delay instead of piling up; calls under other names
// stay pending.
void BehaviourExtensions::CancelAndInvoke(Component& src, std::string_view methodName, float time) {
    src.CancelCalls(methodName);
    src.CallLater(time, methodName);
}

void BehaviourExtensions::CancelAllAndInvoke(Component& src, std::string_view methodName, float time) {
    src.CancelCalls();
    src.CallLater(time, methodName);
}

void BehaviourExtensions::Show(CanvasGroup& cg, bool blocksRaycasts, bool interactable) {
    SetGroup(cg, 1, blocksRaycasts, interactable);
}

void BehaviourExtensions::Hide(CanvasGroup& cg, bool blocksRaycasts, bool interactable) {
    SetGroup(cg, 0, blocksRaycasts, interactable);
}

} // namespace Halvora::Util
