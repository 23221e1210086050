#pragma once

#include "engine/core/color.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

// One character of a label with what the tags round it say. Its size is `fixedSize` when that is above 0, else
// `sizeFactor` times the label's own.
struct StyledCharacter {
    char32_t character = 0;
    float fixedSize = 0;
    float sizeFactor = 1;
    std::optional<Color> color;
};

// Decodes UTF-8 and applies <color=#RGB|#RRGGBB|#RRGGBBAA|name>, <size=30>, <size=80%>, <br> and the closing tags.
// <b> is accepted and changes nothing, since the faces are bold already. Anything else in angle brackets is shown as it
// stands, and a malformed byte becomes '?'.
void ParseRichText(std::string_view text, bool applyTags, std::vector<StyledCharacter>& result);

} // namespace Engine
