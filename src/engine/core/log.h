#pragma once

#include "engine/core/event.h"

#include <fmt/core.h>

#include <source_location>
#include <string_view>
#include <type_traits>

namespace Engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogEntry {
    LogType type;
    std::string_view message;
    std::source_location origin;
};

// A format text, checked at compile time, that remembers where it was written.
template <class... Args>
struct LogFormat {
    template <class Text>
    consteval LogFormat(const Text& format, std::source_location where = std::source_location::current())
        : text(format), origin(where) {}

    fmt::format_string<const Args&...> text;
    std::source_location origin;
};

// The engine's stream of messages. Lines that pass the filter go to standard error and to the subscribers. Main thread
// only.
class Log {
public:
    template <class... Args>
    static void Info(LogFormat<std::type_identity_t<Args>...> format, const Args&... args) {
        Format(LogType::Log, format.text, fmt::make_format_args(args...), format.origin);
    }

    template <class... Args>
    static void Warning(LogFormat<std::type_identity_t<Args>...> format, const Args&... args) {
        Format(LogType::Warning, format.text, fmt::make_format_args(args...), format.origin);
    }

    template <class... Args>
    static void Error(LogFormat<std::type_identity_t<Args>...> format, const Args&... args) {
        Format(LogType::Error, format.text, fmt::make_format_args(args...), format.origin);
    }

    static void Write(LogType type, std::string_view message,
                      std::source_location origin = std::source_location::current());

    // Keeps the types up to this one, in the order of LogType. Exceptions always pass.
    static void SetFilter(LogType mostVerbose);
    static bool Passes(LogType type);

    // How many errors, failed assertions and exceptions have been logged.
    static int ErrorCount();
    // Lines logged by a subscriber are printed but not raised again.
    static Event<const LogEntry&>& OnMessage();

private:
    static void Format(LogType type, fmt::string_view format, fmt::format_args args, std::source_location origin);
};

} // namespace Engine
