#pragma once

#include "ui_kit/currency/currency_counter.h"

namespace Halvora::UI {

extern template class CurrencyCounter<int>;

// The base of the counters of gold, gems and resources.
using CurrencyHUDBase = CurrencyCounter<int>;

} // namespace Halvora::UI

namespace Tavrel {
using Halvora::UI::CurrencyHUDBase;
}
