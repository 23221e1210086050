/*
 * Parses hex colours, giving nothing for a wrong length or a character that is not a hex digit.
 */
#include "engine/core/color.h"

#include <array>
#include <charconv>

namespace Engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8)
        return std::nullopt;

    const std::size_t digits = text.size() > 4 ? 2 : 1;
    std::array channels{0.0F, 0.0F, 0.0F, 1.0F};
    for (std::size_t i = 0; i < text.size() / digits; ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // A pair such as "1G" stops after one digit and is refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits)
            return std::nullopt;
        // In "#F80" the 8 becomes 8/15, the same as 88 in "#FF8800".
        channels[i] = static_cast<float>(value) / (digits == 2 ? 255.0F : 15.0F);
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

} // namespace Engine
