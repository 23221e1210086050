#pragma once

#include "foundation/simple_fsm/simple_state.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

// A state that also hears the timing events of the unit's clips, such as the moment a swing lands.
template <class T>
class CharacterSimpleState : public Halvora::Util::SimpleFSM::SimpleState<T> {
public:
    void TimingEvent(int param) { _TimingEvent(param); }

protected:
    virtual void _TimingEvent(int /*param*/) {}
};

} // namespace Tavrel::ArcadeWorld::ForCharacter

namespace Tavrel {
using ArcadeWorld::ForCharacter::CharacterSimpleState;
} // namespace Tavrel
