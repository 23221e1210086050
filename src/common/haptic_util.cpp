/*
 * Plays a pulse if the vibration setting allows it; a forced one skips the interval check but
 * still restarts the interval.
 */
#include "common/haptic_util.h"

#include "common/account/user_settings.h"
#include "engine/core/time.h"

namespace Tavrel::Common {

void HapticUtil::Haptic(HapticType type, bool force) {
    if (!UserSettings::Common::Vibration() || (!force && Time::Now() - _lastHapticAt < _interval))
        return;
    _lastHapticAt = Time::Now();
    Haptics::Play(type);
}

} // namespace Tavrel::Common
