#pragma once

#include <boost/describe/enum.hpp>

namespace Tavrel::Common {

// The ways in which a number is shown to the player. _Fn keeps n decimals.
enum class TextFormatType : int {
    Percent = 0,
    Percent_F1 = 1,
    Percent_F2 = 2,
    Percent_F3 = 3,
    AtkSpd = 4,
    Number = 5,
    Number_F1 = 6,
    Number_F2 = 7,
};
BOOST_DESCRIBE_ENUM(TextFormatType, Percent, Percent_F1, Percent_F2, Percent_F3, AtkSpd, Number, Number_F1, Number_F2)

} // namespace Tavrel::Common
