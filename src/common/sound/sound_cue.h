#pragma once

#include "foundation/behaviour_base.h"

#include <string_view>

namespace Tavrel::Sound {

// Lets the clips that play on its object sound effects: {"time": 0, "call": "PlaySound", "text": "Build"}.
class SoundCue final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(SoundCue, Halvora::Util::BehaviourBase)

public:
    void PlaySound(std::string_view name);
};

} // namespace Tavrel::Sound
