/*
 * Returns two folder paths that are fixed at compile time.
 */
#include "support/paths.h"

namespace Testing {

std::string SourceFolder() {
    return TAVREL_SOURCE_DIR;
}

std::string BinaryFolder() {
    return TAVREL_BINARY_DIR;
}

} // namespace Testing
