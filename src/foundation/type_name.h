#pragma once

#include <string>
#include <typeinfo>

namespace Halvora::Util {

// The name of a type for a log line, without its namespaces.
std::string ShortTypeName(const std::type_info& type);
std::string FullTypeName(const std::type_info& type);

} // namespace Halvora::Util
