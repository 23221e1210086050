/*
 * Captures up to 48 return addresses and turns them into text, one call a line, with the folders
 * cut off.
 */
#include "engine/platform/call_stack.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace Engine {
namespace {

constexpr int MAX_CALLS = 48;

} // namespace

std::string DescribeCallStack() {
    std::array<void*, MAX_CALLS> addresses{};
    const int count = backtrace(addresses.data(), MAX_CALLS);
    // The names and their array are one allocation, so a single free releases them all. If it
    // fails, the loop is skipped and the text is empty.
    const std::unique_ptr<char*[], void (*)(void*)> calls(backtrace_symbols(addresses.data(), count), std::free);
    std::string text;
    // Starts at 1 to leave out this function itself.
    for (int i = 1; calls && i < count; ++i) {
        const std::string_view call = calls[i];
        // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole text.
        text.append("\n").append(call.substr(call.rfind('/') + 1));
    }
    return text;
}

} // namespace Engine
