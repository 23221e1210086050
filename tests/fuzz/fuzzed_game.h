#pragma once

#include "support/test_engine.h"

#include <cstdint>
#include <string_view>

namespace Testing {

// One engine for all of a fuzzer's runs.
inline TestEngine& FuzzedEngine() {
    static TestEngine engine;
    return engine;
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace Testing
