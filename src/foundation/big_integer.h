#pragma once

#include <boost/multiprecision/cpp_int.hpp>

namespace Halvora {

// An integer of any size. This header is slow to compile: keep it out of widely included ones.
using BigInteger =
    boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

} // namespace Halvora
