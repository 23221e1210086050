#pragma once

#include "foundation/big_integer.h"
#include "ui_kit/currency/currency_counter.h"

namespace Halvora::UI {

extern template class CurrencyCounter<BigInteger>;

// The base of counters whose amounts have no upper limit.
using CurrencyHUDBase_BigInt = CurrencyCounter<BigInteger>;

} // namespace Halvora::UI
