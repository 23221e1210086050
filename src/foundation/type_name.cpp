#include "foundation/type_name.h"

#include <boost/core/demangle.hpp>

namespace Halvora::Util {

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    const size_t lastSeparator = name.rfind("::", name.find('<'));
    return lastSeparator == std::string::npos ? name : name.substr(lastSeparator + 2);
}

std::string FullTypeName(const std::type_info& type) {
    return boost::core::demangle(type.name());
}

} // namespace Halvora::Util
