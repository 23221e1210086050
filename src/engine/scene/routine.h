#pragma once

#include "engine/core/ref.h"

#include <coroutine>
#include <cstddef>
#include <utility>

namespace Engine {

class Component;
class RoutineTask;

// Work spread over frames: a coroutine that a component starts, or that another routine awaits.
//
//     Routine Gate::Co_Open(float seconds) {
//         co_await WaitForSeconds(seconds);
//         co_await Co_Lift();
//     }
//     _opening = StartRoutine(Co_Open(1.5F));
//
// It does nothing until then; its first step runs inside that call, and an awaited routine that ends at once costs no
// frame. It dies where it waits when it is stopped or its object is deactivated or destroyed. Take parameters by value,
// hold a Ref rather than a pointer across a wait, and never make a routine of a lambda that captures.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame)
            _frame.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(_frame); }

    bool await_ready() const noexcept { return !_frame || _frame.done(); }
    std::coroutine_handle<> await_suspend(Frame caller) const noexcept;
    void await_resume() const noexcept {}

private:
    friend class RoutineTask;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

class Routine::promise_type {
public:
    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
    };

    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    RoutineTask* task = nullptr;
    Frame caller;
};

// The points of a frame at which routines go on.
enum class RoutinePhase { AfterPhysics, AfterUpdate, EndOfFrame };

// What a routine waits for besides another routine. Made by the four functions below.
struct WaitInstruction {
    RoutinePhase phase = RoutinePhase::AfterUpdate;
    double seconds = 0;
    bool skip = false;

    bool await_ready() const noexcept { return skip; }
    void await_suspend(Routine::Frame frame) const noexcept;
    void await_resume() const noexcept {}
};

[[nodiscard]] constexpr WaitInstruction NextFrame() {
    return {};
}

[[nodiscard]] constexpr WaitInstruction EndOfFrame() {
    return {RoutinePhase::EndOfFrame};
}

[[nodiscard]] constexpr WaitInstruction NextPhysicsStep() {
    return {RoutinePhase::AfterPhysics};
}

// Seconds of scaled time. Zero or less costs no frame.
[[nodiscard]] constexpr WaitInstruction WaitForSeconds(double seconds) {
    return {RoutinePhase::AfterUpdate, seconds, !(seconds > 0)};
}

// Names a started routine. A handle whose routine has ended is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop();

private:
    friend class Routines;
    explicit RoutineHandle(const Ref<RoutineTask>& task) : _task(task) {}

    Ref<RoutineTask> _task;
};

// Runs the started routines, in the order in which they were started. Components and the frame loop call it.
class Routines {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void StopAll(Component& owner);
    static void Resume(RoutinePhase phase);
};

} // namespace Engine
