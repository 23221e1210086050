#pragma once

#include <memory>

namespace Engine {

// A loaded resource, shared by everyone who asked for its path. See Resources.
template <class T>
using Asset = std::shared_ptr<T>;

} // namespace Engine
