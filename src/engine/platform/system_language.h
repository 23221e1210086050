#pragma once

namespace Engine {

// The platform numbers its languages from 0 to Unknown. Only those that the game tells apart have names here.
enum class SystemLanguage {
    Arabic = 1,
    English = 10,
    French = 14,
    German = 15,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Spanish = 34,
    Thai = 36,
    Turkish = 37,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

constexpr bool IsSystemLanguage(int code) {
    return code >= 0 && code <= static_cast<int>(SystemLanguage::Unknown);
}

} // namespace Engine
