#pragma once

#include "foundation/behaviour_base.h"

#include <vector>

namespace Engine {
class SpringReactor;
}

namespace Tavrel::Common {

// Shows a decoration only within sight of the hero, and lets it bounce only while the hero is close. It begins by
// taking both for off, so data should leave the model inactive and the reactors disabled.
//
// A stage holds many decorations and the hero nears few of them, so they are looked at together, once a frame, from
// a compact list of where each stands; a decoration itself is touched only when it is to change.
class SpringEnableManager final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(SpringEnableManager, Halvora::Util::BehaviourBase)

public:
    static constexpr float EnableDistance = 2;
    static constexpr float VisibleDistance = 23;

    bool SpringEnable() const { return _springEnable; }
    void SetSpringEnable(bool enable);
    bool ModelVisible() const { return _modelVisible; }
    void SetModelVisible(bool visible);

    // Brings every enabled decoration up to where the hero stands now. The world calls it once a frame.
    static void UpdateAll();

    void OnEnable() override;
    void OnDisable() override;
    void Validate() const override;

private:
    static constexpr std::size_t UNLISTED = static_cast<std::size_t>(-1);

    void Follow(float sqrDistance);

    bool _springEnable = false;
    bool _useModelDisapear_WhenFaraway = true;
    std::vector<Ref<SpringReactor>> _springList;
    Ref<GameObject> _model;
    bool _modelVisible = false;
    std::size_t _listIndex = UNLISTED;
};

} // namespace Tavrel::Common

namespace Tavrel {
using Common::SpringEnableManager;
} // namespace Tavrel
