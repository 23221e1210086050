#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

#include <boost/describe/enum.hpp>

namespace Halvora::UI {

// Scales its object once, when it starts, so that it matches a side of its parent. Expand takes the side on which it
// sticks out most.
class UISimpleRectMatchScaler final : public Component {
    DECLARE_COMPONENT(UISimpleRectMatchScaler, Component)

public:
    enum class EMatchMode { Width, Height, Expand };
    BOOST_DESCRIBE_NESTED_ENUM(EMatchMode, Width, Height, Expand)

    void Start() override;

private:
    float ScaleFor(Vec2 own, Vec2 parent) const;

    EMatchMode _matchMode = EMatchMode::Expand;
};

} // namespace Halvora::UI
