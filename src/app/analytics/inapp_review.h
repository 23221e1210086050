#pragma once

#include "app/analytics/analytics.h"

namespace Halvora::Core {

// Reports that the player was asked for a rating.
class InappReview {
public:
    static void Show() { Analytics::LogMobileAnalytics("prompt_ratings"); }
};

} // namespace Halvora::Core
