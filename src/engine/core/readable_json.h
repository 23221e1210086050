#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A JSON text made fit for a strict reader, so that a value the reader cannot hold costs only that value instead of the
// whole text. Outside strings, a number too large for a double becomes a string of its digits. Inside strings, a
// control character is escaped, and a lone UTF-16 surrogate, an escape that JSON does not know or a byte that is not
// UTF-8 becomes U+FFFD. A text that is not JSON for any other reason stays so, and a well-formed one stays as it was.
struct ReadableJson {
    std::string text;
    // Strings are counted from 0 in the order in which they stand in `text`, keys included.
    std::vector<std::size_t> numbersMadeText;
    std::vector<std::size_t> mendedStrings;

    static ReadableJson Of(std::string_view json);

    bool IsNumberMadeText(std::size_t string) const;
    bool IsMended(std::size_t string) const;
};

} // namespace Engine
