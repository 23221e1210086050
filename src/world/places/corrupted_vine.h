#pragma once

#include "foundation/behaviour_base.h"

#include <vector>

namespace Tavrel::Common {
class DissolveAnimPlayer;
}

namespace Tavrel::ArcadeWorld::Interaction {

// A decoration that stays until it is told to dissolve.
class CorruptedVine final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(CorruptedVine, Halvora::Util::BehaviourBase)

public:
    void Reveal(bool immediate);

    void Awake() override;

private:
    std::vector<Ref<Common::DissolveAnimPlayer>> _dissolveAnims;
    std::vector<Ref<GameObject>> _otherFxs;
};

} // namespace Tavrel::ArcadeWorld::Interaction
