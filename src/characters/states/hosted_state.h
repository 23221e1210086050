#pragma once

#include "characters/states/character_simple_state.h"
#include "characters/states/unit_state.h"
#include "characters/unit_fwd.h"

#include <string_view>

namespace Tavrel::ArcadeWorld::ForCharacter {

// The error lines for a start parameter that is not the kind of unit a state needs.
namespace WrongHost {
inline constexpr std::string_view UNIT = "StateChange 시 넘어온 CharacterBase Unit type이 아닙니다!!!";
inline constexpr std::string_view UNIT_ARGUMENT = "StateChange 시 넘어온 인자가 CharacterBase type이 아닙니다!!!";
inline constexpr std::string_view ENEMY = "StateChange 시 넘어온 Enemy type이 아닙니다!!!";
inline constexpr std::string_view ENEMY_ARGUMENT = "StateChange 시 넘어온 인자가 Enemy type이 아닙니다!!!";
} // namespace WrongHost

// The common shape of the units' states. It takes its host from the start parameter, an `Object*` for which the machine
// supplies the unit when none is given, and runs its hooks only while it has one.
template <class Host, E_UnitState KEY>
class HostedState : public CharacterSimpleState<E_UnitState> {
public:
    E_UnitState StateKey() const final { return KEY; }

protected:
    explicit HostedState(std::string_view wrongHostError = WrongHost::UNIT_ARGUMENT)
        : _wrongHostError(wrongHostError) {}

    virtual void OnStart(Host& /*host*/) {}
    virtual void OnUpdate(Host& /*host*/) {}
    virtual void OnTimingEvent(Host& /*host*/, int /*param*/) {}
    virtual void OnFinish(Host& /*host*/, E_UnitState /*nextStateKey*/) {}

private:
    void _Start(E_UnitState /*preStateKey*/, const std::any& startParam) final {
        const auto* object = std::any_cast<Object*>(&startParam);
        _host = object ? dynamic_cast<Host*>(*object) : nullptr;
        if (_host)
            OnStart(*_host);
        else if (startParam.has_value())
            Log::Error("{}", _wrongHostError);
        else
            Log::Error("StateChange 시 대상 CharacterBase Param 이 넘어오지 않았습니다!!");
    }

    void _Update() final {
        if (_host)
            OnUpdate(*_host);
    }

    void _TimingEvent(int param) final {
        if (_host)
            OnTimingEvent(*_host, param);
    }

    void _Finish(E_UnitState nextStateKey) final {
        if (_host)
            OnFinish(*_host, nextStateKey);
    }

    std::string_view _wrongHostError;
    Ref<Host> _host;
};

} // namespace Tavrel::ArcadeWorld::ForCharacter

namespace Tavrel {
using ArcadeWorld::ForCharacter::HostedState;
} // namespace Tavrel
