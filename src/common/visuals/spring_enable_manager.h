#pragma once

#include "foundation/behaviour_base.h"

#include <vector>

namespace Engine {
class SpringReactor;
}

namespace Tavrel::Common {

// Shows a decoration only within sight of the hero, and lets it bounce only while the hero is close. It begins by
// taking both for off, so data should leave the model inactive and the reactors disabled.
class SpringEnableManager final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(SpringEnableManager, Halvora::Util::BehaviourBase)

public:
    static constexpr float EnableDistance = 2;
    static constexpr float VisibleDistance = 23;

    bool SpringEnable() const { return _springEnable; }
    void SetSpringEnable(bool enable);
    bool ModelVisible() const { return _modelVisible; }
    void SetModelVisible(bool visible);

    void Update() override;
    void Validate() const override;

private:
    bool _springEnable = false;
    bool _useModelDisapear_WhenFaraway = true;
    std::vector<Ref<SpringReactor>> _springList;
    Ref<GameObject> _model;
    bool _modelVisible = false;
};

} // namespace Tavrel::Common

namespace Tavrel {
using Common::SpringEnableManager;
} // namespace Tavrel
