#pragma once

#include <string>

namespace Testing {

// The checkout and the build folder that the tests were built from.
std::string SourceFolder();
std::string BinaryFolder();

} // namespace Testing
