#pragma once

#include "foundation/namespaces.h"

namespace Tavrel::Common::ForUser {

// The player's switches; true means on. They are kept in the preferences, not in a save record.
class UserSettings {
public:
    class Common {
    public:
        static bool BGM();
        static void SetBGM(bool on);
        static bool SFX();
        static void SetSFX(bool on);
        static bool Vibration();
        static void SetVibration(bool on);
    };
};

} // namespace Tavrel::Common::ForUser

namespace Tavrel {
using Common::ForUser::UserSettings;
} // namespace Tavrel
