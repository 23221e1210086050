#pragma once

#include "common/extensions/namespace.h"
#include "engine/core/random.h"

namespace Tavrel::Common::Exrensions {

// True with the given probability; never for 0.
inline bool RateCheck(float self) {
    return Random::Value() < self;
}

} // namespace Tavrel::Common::Exrensions
