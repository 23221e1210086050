#pragma once

#include "engine/platform/haptics.h"
#include "foundation/namespaces.h"

namespace Tavrel::Common {

// Plays the game's haptic pulses: none while vibration is switched off, and unless forced none hard upon another.
class HapticUtil {
public:
    static void Haptic(HapticType type, bool force = false);

private:
    static constexpr float _interval = 0.05F;
    static inline double _lastHapticAt = 0;
};

} // namespace Tavrel::Common

namespace Tavrel {
using Common::HapticUtil;
} // namespace Tavrel
