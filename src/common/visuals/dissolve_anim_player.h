#pragma once

#include "foundation/behaviour_base.h"

namespace Engine {
class MeshRenderer;
}

namespace Tavrel::Common {

// Dissolves a model, on game time, each time it is enabled. The wait is part of the dissolve time, so only a player
// without a wait dissolves its model altogether.
class DissolveAnimPlayer final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(DissolveAnimPlayer, Halvora::Util::BehaviourBase)

public:
    void OnEnable() override;
    void Update() override;
    void Validate() const override;

private:
    Ref<MeshRenderer> _renderer;
    float _waitTime = 0.5F;
    float _dissolveTime = 1;
    float _pastTime = 0;
};

} // namespace Tavrel::Common

namespace Tavrel {
using Common::DissolveAnimPlayer;
} // namespace Tavrel
