#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include "engine/core/enum_names.h"
#include "foundation/simple_fsm/simple_state.h"

namespace Halvora::Util::SimpleFSM {

// A state machine whose states are found by a key of type T. Its owner calls Update every frame. A change finishes the
// old state before it starts the new one, and a change to the current state restarts it. The states ask for changes
// through the virtual ChangeState, so a derived machine sees every one.
template <class T>
class SimpleStateMachine {
public:
    using StateSet = std::map<T, std::shared_ptr<SimpleState<T>>>;

    SimpleStateMachine() = default;
    SimpleStateMachine(const SimpleStateMachine&) = delete;
    SimpleStateMachine& operator=(const SimpleStateMachine&) = delete;
    virtual ~SimpleStateMachine() = default;

    bool IsInited() const { return _isInited; }
    virtual SimpleState<T>* CurrentState() const { return _currentState.get(); }
    virtual T CurrentStateKey() const { return _currentState ? _currentState->StateKey() : T{}; }

    // Borrows the caller's map until Release, which empties it. Starts no state.
    virtual void Init(StateSet* stateSet, Component* coroutineOwner, const std::any& initParam) {
        Release();
        if (!stateSet) {
            Log::Error("[SimpleFSM.SimpleStateMachine.Init] 사용할 상태가 하나도 없습니다.");
            return;
        }
        if (!coroutineOwner) {
            Log::Error("[SimpleFSM.SimpleStateMachine.Init] coroutineOwner 가 없습니다. 상태 내부에서 코루틴을 "
                       "사용하지 못할 수 있습니다.");
            return;
        }

        _stateSet = stateSet;
        _coroutineOwner = coroutineOwner;
        _isInited = true;
        const auto onChangeState = [this](T key, const std::any& param) { ChangeState(key, param); };
        for (const auto& [key, state] : *stateSet) {
            if (state) {
                state->Init(coroutineOwner, onChangeState, initParam);
            }
        }
    }

    virtual void Update() {
        // The copy keeps the state alive should it release the machine.
        if (const auto state = _currentState) {
            state->Update();
        }
    }

    // Does not finish the current state.
    virtual void Release() {
        _isInited = false;
        _currentState = nullptr;
        _coroutineOwner = nullptr;
        if (!_stateSet) {
            return;
        }
        for (const auto& [key, state] : *_stateSet) {
            if (state) {
                state->Release();
            }
        }
        std::exchange(_stateSet, nullptr)->clear();
    }

    virtual void ChangeState(T key, const std::any& param = {}) {
        const auto next = FindState(key);
        if (!next) {
            return;
        }
        const auto previous = _currentState;
        const T preStateKey = previous ? previous->StateKey() : T{};
        if (previous) {
            previous->Finish(next->StateKey());
        }
        _currentState = next;
        next->Start(preStateKey, param);
    }

protected:
    StateSet* _stateSet = nullptr;
    std::shared_ptr<SimpleState<T>> _currentState;

private:
    static std::string KeyText(const T& key) {
        if constexpr (DescribedEnum<T>) {
            return EnumName(key);
        } else if constexpr (std::is_enum_v<T>) {
            return std::to_string(static_cast<long long>(key));
        } else {
            return fmt::format("{}", key);
        }
    }

    std::shared_ptr<SimpleState<T>> FindState(const T& key) const {
        if (!_stateSet) {
            Log::Error("[SimpleFSM.SimpleStateMachine.ChangeState] 사용할 상태가 하나도 없습니다.");
            return nullptr;
        }
        const auto found = _stateSet->find(key);
        if (found == _stateSet->end()) {
            Log::Error("[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태를 찾을 수 없습니다. 변경할 상태: {}",
                       KeyText(key));
            return nullptr;
        }
        if (!found->second) {
            Log::Error("[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태가 정상이 아닙니다. 변경할 상태: {}",
                       KeyText(key));
        }
        return found->second;
    }

    bool _isInited = false;
    Ref<Component> _coroutineOwner;
};

} // namespace Halvora::Util::SimpleFSM
