#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "foundation/namespaces.h"

namespace Halvora::Statics {

// The base of every row of a static table. The described fields of a record are its table's columns, filled by name.
// A column that holds an enum's number has a twin field ending in _Enum, which ParseJson sets.
struct Data {
    int id = 0;
    std::string key;

    Data() = default;
    Data(const Data&) = default;
    Data& operator=(const Data&) = default;
    virtual ~Data() = default;

    // Called once the fields are filled, to check them and derive others.
    virtual void ParseJson() {}
};
BOOST_DESCRIBE_STRUCT(Data, (), (id, key))

} // namespace Halvora::Statics
