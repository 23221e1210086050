#include "foundation/type_name.h"

#include <boost/core/demangle.hpp>

namespace Halvora::Util {

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    const size_t lastSeparator = name.rfind("::", name.find('<'));
    return lastSeparator == std::string::npos ? name : name.substr(lastSeparator + 2);
}

} // namespace Halvora::Util
