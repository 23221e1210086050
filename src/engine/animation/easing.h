#pragma once

#include <boost/describe/enum.hpp>

namespace Engine {

// How a value travels from one key to the next. In, Out and InOut are gentle curves; the Back ones overshoot; Step
// holds the earlier key.
enum class Easing { Linear, Step, In, Out, InOut, InBack, OutBack, OutBounce, OutElastic };
BOOST_DESCRIBE_ENUM(Easing, Linear, Step, In, Out, InOut, InBack, OutBack, OutBounce, OutElastic)

// Progress at `t` in 0..1.
float Ease(Easing easing, float t);

} // namespace Engine
