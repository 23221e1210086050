#pragma once

#include "statics/enums/ability_type.h"

namespace Tavrel {

// What an ability gives at its present level, by the level-up table. A missing row is logged and gives the fallback.
int AbilityEffect(E_AbilityType type, int withoutRow = 0);

} // namespace Tavrel
