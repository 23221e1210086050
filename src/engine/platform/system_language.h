#pragma once

namespace Engine {

// The platform numbers its languages from 0 to Unknown. Only those that the game tells apart have names here.
enum class SystemLanguage { English = 10, Japanese = 22, Korean = 23, Unknown = 42 };

constexpr bool IsSystemLanguage(int code) {
    return code >= 0 && code <= static_cast<int>(SystemLanguage::Unknown);
}

} // namespace Engine
