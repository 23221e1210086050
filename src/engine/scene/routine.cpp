/*
 * Runs coroutines as tasks that are stepped at set points of the frame. Start wraps a routine in a
 * task and steps it at once; a wait stores the innermost frame and its due time in the task, and
 * Resume steps the tasks that are due. An awaited routine shares its caller's task, and control
 * passes between the two without leaving the step. A task stopped during its own step is only
 * marked, and is deleted when the step returns.
 */
#include "engine/scene/routine.h"

#include "engine/core/active_list.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

#include <exception>
#include <memory_resource>

namespace Engine {
namespace {

// Routines start and end all the time, so their frames are recycled; but not where a sanitizer watches the heap.
std::pmr::memory_resource& RoutineMemory() {
#if __has_feature(address_sanitizer)
    return *std::pmr::new_delete_resource();
#else
    [[clang::no_destroy]] static std::pmr::unsynchronized_pool_resource pool;
    return pool;
#endif
}

[[clang::no_destroy]] ActiveList<RoutineTask> tasks;

} // namespace

// A started routine together with those it awaits. It owns itself and goes as soon as it has ended or been stopped,
// unless it is in the middle of a step.
class RoutineTask final : public Object {
public:
    static void* operator new(std::size_t size) { return RoutineMemory().allocate(size); }
    // The size must equal the one allocated, which holds because the class is final.
    static void operator delete(void* memory) { RoutineMemory().deallocate(memory, sizeof(RoutineTask)); }

    RoutineTask(Component& owner, Routine routine)
        : _owner(&owner), _routine(std::move(routine)), _waiting(_routine._frame) {
        _waiting.promise().task = this;
        ++owner._routineCount;
        tasks.Add(*this, _slot);
    }

    bool IsStopped() const { return _owner == nullptr; }
    bool BelongsTo(const Component& owner) const { return _owner == &owner; }

    bool IsDue(RoutinePhase phase) const {
        return phase == _phase && Time::FrameCount() >= _dueFrame && Time::Now() >= _dueTime;
    }

    void Suspend(Routine::Frame frame, const WaitInstruction& wait) {
        _waiting = frame;
        _phase = wait.phase;
        _dueTime = Time::Now() + wait.seconds;
        // A wait begun in frame 10 is due in frame 10 for EndOfFrame, and in frame 11 at the
        // earliest for the other phases.
        _dueFrame = Time::FrameCount() + (wait.phase == RoutinePhase::EndOfFrame ? 0 : 1);
    }

    void Step() {
        _stepping = true;
        _waiting.resume();
        _stepping = false;
        // Either the step stopped the task or the outermost routine has ended. Stop now deletes
        // the task, so nothing may touch it afterwards.
        if (IsStopped() || _routine._frame.done())
            Stop();
    }

    // May run twice for one task, first during its step and again after it. Clearing the owner
    // first keeps the component's count from dropping twice. A frame that is running must not be
    // destroyed, hence the early return.
    void Stop() {
        if (Component* owner = std::exchange(_owner, nullptr))
            --owner->_routineCount;
        tasks.Remove(_slot);
        if (_stepping)
            return;
        // Destructors of the routine's locals may reach this task again through a handle.
        _stepping = true;
        // Destroying the outermost frame also destroys the routines it awaits, since each is held
        // by the frame that awaits it.
        delete this;
    }

private:
    Component* _owner;
    // Must stay declared before _waiting, which is initialized from its frame.
    Routine _routine;
    Routine::Frame _waiting;
    ListSlot _slot;
    RoutinePhase _phase = RoutinePhase::AfterUpdate;
    std::int64_t _dueFrame = 0;
    double _dueTime = 0;
    bool _stepping = false;
};

std::coroutine_handle<> Routine::await_suspend(Frame caller) const noexcept {
    RoutineTask* task = caller.promise().task;
    // The caller was stopped earlier in this step. Resuming nothing returns control to Step, which
    // then deletes the task.
    if (task->IsStopped())
        return std::noop_coroutine();
    _frame.promise().task = task;
    _frame.promise().caller = caller;
    return _frame;
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame finished) const noexcept {
    const promise_type& promise = finished.promise();
    // The outermost routine has no caller, so control returns to Step. An inner one resumes its
    // caller at once, which is why its end costs no frame.
    if (!promise.caller || promise.task->IsStopped())
        return std::noop_coroutine();
    return promise.caller;
}

void* Routine::promise_type::operator new(std::size_t size) {
    return RoutineMemory().allocate(size);
}

void Routine::promise_type::operator delete(void* memory, std::size_t size) {
    RoutineMemory().deallocate(memory, size);
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Write(LogType::Exception, error.what());
    }
    // This happens inside a step, so the task is only marked; the final suspend then sees that and
    // leaves the callers unresumed.
    task->Stop();
}

void WaitInstruction::await_suspend(Routine::Frame frame) const noexcept {
    frame.promise().task->Suspend(frame, *this);
}

bool RoutineHandle::IsRunning() const {
    return _task && !_task->IsStopped();
}

void RoutineHandle::Stop() {
    if (RoutineTask* task = std::exchange(_task, nullptr))
        task->Stop();
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    if (routine.await_ready())
        return {};
    if (!owner.GetGameObject().IsActiveInHierarchy()) {
        owner.ReportProblem("cannot start a routine while its object is inactive");
        return {};
    }
    // Held by Ref because the first step may already end the routine and delete the task.
    const Ref<RoutineTask> task = new RoutineTask(owner, std::move(routine));
    task->Step();
    return RoutineHandle(task);
}

void Routines::StopAll(Component& owner) {
    if (owner._routineCount == 0)
        return;
    tasks.ForEach([&](RoutineTask& task) {
        if (task.BelongsTo(owner))
            task.Stop();
    });
}

void Routines::Resume(RoutinePhase phase) {
    tasks.ForEach([phase](RoutineTask& task) {
        if (task.IsDue(phase))
            task.Step();
    });
}

} // namespace Engine
