/*
 * Gives a state its owner, its way to ask for a change, and helpers for routines. The public
 * methods are fixed entry points that call the virtual hooks with the leading underscore, so the
 * bookkeeping stays out of the overrides. Init has to come before a state starts routines or asks
 * for a change, and Release takes both abilities away.
 */
#pragma once

#include <any>
#include <functional>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Halvora::Util::SimpleFSM {

// One state of a SimpleStateMachine with keys of type T. A concrete state overrides the hooks that it needs. Its
// routines run on the component that owns the machine.
template <class T>
class SimpleState {
public:
    using ChangeCallback = std::function<void(T key, const std::any& param)>;

    virtual ~SimpleState() = default;

    virtual T StateKey() const = 0;

    void Init(Component* coroutineOwner, ChangeCallback onChangeState, const std::any& initParam = {}) {
        // Clears an earlier use first. The _Release hook therefore runs before the first _Init too
        // and must cope with a state that was never set up.
        Release();
        _coroutineOwner = coroutineOwner;
        _onChangeState = std::move(onChangeState);
        _Init(initParam);
    }

    void Release() {
        // Owner and callback are gone before the hook runs, so a ChangeState from _Release does
        // nothing.
        _coroutineOwner = nullptr;
        _onChangeState = nullptr;
        _Release();
    }

    void Start(T preStateKey, const std::any& startParam = {}) { _Start(preStateKey, startParam); }
    void Finish(T nextStateKey) { _Finish(nextStateKey); }
    void Update() { _Update(); }

protected:
    virtual void _Init(const std::any& /*initParam*/) {}
    virtual void _Release() {}
    virtual void _Start(T /*preStateKey*/, const std::any& /*startParam*/) {}
    virtual void _Finish(T /*nextStateKey*/) {}
    virtual void _Update() {}

    RoutineHandle StartCoroutine(Routine func) {
        return HasOwner("StartCoroutine") ? _coroutineOwner->StartRoutine(std::move(func)) : RoutineHandle();
    }

    void SwapCoroutine(RoutineHandle& target, Routine func) {
        if (HasOwner("SwapCoroutine")) {
            // The old routine is stopped only when there is an owner to start the new one;
            // otherwise target stays as it is.
            target.Stop();
            target = _coroutineOwner->StartRoutine(std::move(func));
        }
    }

    void StopCoroutine(RoutineHandle coroutine) {
        if (_coroutineOwner) {
            coroutine.Stop();
        }
    }

    // Empties the caller's handle even without an owner. StopCoroutine alone works on a copy and
    // leaves that handle set.
    void ReleaseCoroutine(RoutineHandle& coroutine) { StopCoroutine(std::exchange(coroutine, {})); }

    // The change runs at once, inside this call.
    void ChangeState(T key, const std::any& param = {}) {
        // Before Init and after Release the request is dropped without a log.
        if (_onChangeState) {
            _onChangeState(key, param);
        }
    }

    Ref<Component> _coroutineOwner;

private:
    bool HasOwner(std::string_view operation) const {
        if (!_coroutineOwner) {
            Log::Error("[SimpleFSM.SimpleState.{}] 코루틴을 사용할 수 있는 상태가 아닙니다.", operation);
        }
        return _coroutineOwner != nullptr;
    }

    ChangeCallback _onChangeState;
};

} // namespace Halvora::Util::SimpleFSM
