#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

#include <boost/describe/class.hpp>

namespace Halvora::Util::SimpleTF {

// Marks its object as a pose that the transformers know by a key.
class SimpleTransformInfo final : public Component {
    DECLARE_COMPONENT(SimpleTransformInfo, Component)

public:
    std::string Key;
};

// An easing that the transformers know by a key. Time runs from 0 to 1.
struct CurveInfo {
    std::string Key;
    AnimationCurve Curve;
};
BOOST_DESCRIBE_STRUCT(CurveInfo, (), (Key, Curve))

} // namespace Halvora::Util::SimpleTF
