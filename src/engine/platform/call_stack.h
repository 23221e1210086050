#pragma once

#include <string>

namespace Engine {

// The calls that have led here, innermost first, each after a line break. A call is given as its program or library
// and an offset, which addr2line turns into a source line.
std::string DescribeCallStack();

} // namespace Engine
