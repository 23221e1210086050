#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Testing {

// Values that a stored text can hold but a JSON library cannot, so that a test builds them into the text: it marks
// where they go with UNHELD_MARK and then writes the text.
struct UnheldValue {
    const char* kind;
    const char* text;
    bool isNumber;
};

inline constexpr UnheldValue UNHELD_VALUES[] = {
    {"a number too large for a double", "1e400", true},
    {"a negative number too large for a double", "-1e400", true},
    {"a text with a lone surrogate", R"("\ud800")", false},
};

inline const nlohmann::ordered_json UNHELD_MARK = "<unheld>";

// The text of `marked` with `unheld` wherever UNHELD_MARK stands.
inline std::string WithUnheld(const nlohmann::ordered_json& marked, std::string_view unheld) {
    std::string text = marked.dump();
    const std::string mark = UNHELD_MARK.dump();
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + unheld.size()))
        text.replace(at, mark.size(), unheld);
    return text;
}

} // namespace Testing
