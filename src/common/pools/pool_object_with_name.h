#pragma once

#include "foundation/namespaces.h"

#include <string_view>

namespace Tavrel::ObjectPool {

// A pooled object that knows the name of its pool.
class IPoolObjectWithName {
public:
    virtual ~IPoolObjectWithName() = default;

    virtual std::string_view GetObjectPoolKey() const = 0;
};

} // namespace Tavrel::ObjectPool

namespace Tavrel {
using ObjectPool::IPoolObjectWithName;
} // namespace Tavrel
