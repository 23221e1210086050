/*
 * Filters messages, counts the failures among them, prints each line to standard error and then
 * raises it to subscribers. Filter, counter and raise guard are plain globals without locking.
 */
#include "engine/core/log.h"

#include <array>
#include <cstdio>
#include <string>

namespace Engine {
namespace {

// Indexed by the value of LogType, so the order must match the enum.
constexpr std::array TYPE_LABELS{"error", "assert", "warning", "info", "exception"};

LogType filter = LogType::Log;
int errorCount = 0;
bool raising = false;

std::string_view FileName(std::string_view path) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is kept.
    return path.substr(path.find_last_of('/') + 1);
}

} // namespace

void Log::Write(LogType type, std::string_view message, std::source_location origin) {
    if (!Passes(type))
        return;
    // Only types that passed the filter get here, so a filtered assertion is not counted.
    if (type != LogType::Warning && type != LogType::Log)
        ++errorCount;
    const std::string line = fmt::format("{}: {} ({}:{})\n", TYPE_LABELS[static_cast<std::size_t>(type)], message,
                                         FileName(origin.file_name()), origin.line());
    std::fwrite(line.data(), 1, line.size(), stderr);

    // A subscriber that logs comes back into Write; stopping here keeps that from recursing
    // without end.
    if (raising)
        return;
    raising = true;
    OnMessage().Raise({type, message, origin});
    raising = false;
}

void Log::SetFilter(LogType mostVerbose) {
    filter = mostVerbose;
}

bool Log::Passes(LogType type) {
    return type == LogType::Exception || type <= filter;
}

int Log::ErrorCount() {
    return errorCount;
}

Event<const LogEntry&>& Log::OnMessage() {
    [[clang::no_destroy]] static Event<const LogEntry&> event;
    return event;
}

void Log::Format(LogType type, fmt::string_view format, fmt::format_args args, std::source_location origin) {
    // Tested before formatting to spare the work for a dropped message, though Write tests again
    // for its direct callers.
    if (Passes(type))
        Write(type, fmt::vformat(format, args), origin);
}

} // namespace Engine
