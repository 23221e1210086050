/*
 * Defines the component SimpleTransformInfo, with Key listed as its field.
 */
#include "foundation/simple_tf/simple_transform_info.h"

#include "engine/scene/define_component.h"

namespace Halvora::Util::SimpleTF {

DEFINE_COMPONENT(SimpleTransformInfo, Key)

} // namespace Halvora::Util::SimpleTF
