#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/big_integer.h"

namespace Halvora::Util {

// Short texts of large amounts, with a letter unit for each factor of 1,000: 1.23A, 12.3B ... 123Z, 1.00AA.
class BigIntegerUtil {
public:
    static constexpr char ALPHABET_START_CHAR = 'A';
    static constexpr int ALPHABET_COUNT = 26;

    // Keeps three digits and cuts the rest off. A negative amount gets a leading minus sign.
    static std::string ToUnitString(const BigInteger& self);
    // Zero, with a warning, for a text that is not of that form.
    static BigInteger ParseFromUnitString(std::string_view str);
    // Plain decimal digits with an optional sign and surrounding white space.
    static std::optional<BigInteger> TryParse(std::string_view text);
};

} // namespace Halvora::Util
