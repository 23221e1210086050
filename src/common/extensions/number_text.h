#pragma once

#include "common/extensions/namespace.h"
#include "common/text_format_type.h"

#include <concepts>
#include <string>
#include <string_view>

// Numbers as the player reads them, with the decimal point and the digit groups of the device's culture.
namespace Tavrel::Common::Exrensions {

// Writes a plain decimal text ("-1234.567") in the format; halves round away from zero.
std::string FormatDecimalText(std::string_view decimalText, TextFormatType type);
std::string DecimalText(float value);
std::string DecimalText(double value);

// For any built-in number or a BigInteger. Percent formats take the percent number itself.
template <class T>
std::string SetFormat(const T& self, TextFormatType type) {
    if constexpr (std::floating_point<T>)
        return FormatDecimalText(DecimalText(self), type);
    else if constexpr (std::integral<T>)
        return FormatDecimalText(std::to_string(self), type);
    else
        return FormatDecimalText(self.str(), type);
}

// 999, 1.23K, 12.3K, 123K, 1.23M...
std::string To1000KFormat(int currencyCount);

} // namespace Tavrel::Common::Exrensions
