#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Halvora::Util {

// Shows other objects one frame after it is enabled, and hides them when it is disabled.
class VisibleFollower final : public Component {
    DECLARE_COMPONENT(VisibleFollower, Component)

public:
    void SetVisibleFollowers(bool visible);

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Co_Enable();

    std::vector<Ref<GameObject>> _followers;
};

} // namespace Halvora::Util
