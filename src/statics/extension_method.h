#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

namespace Halvora::Statics {

// Looks texts up in the Locale table, in the application's language.
class ExtensionMethod {
public:
    // The key itself when there is no such row, or no column for the language.
    static std::string Locale(std::string_view o);

    // Fills {0}, {1}... in the text. A text that does not fit its parameters is reported and comes back unfilled.
    static std::string Locale(std::string_view o, const auto&... parameters) {
        return Fill(Locale(o), fmt::make_format_args(parameters...));
    }

private:
    static std::string Fill(const std::string& text, fmt::format_args parameters);
};

} // namespace Halvora::Statics
