#pragma once

#include "foundation/string_extensions.h"

namespace Halvora::Core {

// The encoding of the file store's names and contents: Base64 of a text's UTF-16 little-endian bytes.
class ExtensionMethod {
public:
    static std::string EncodeToBase64(std::string_view txt) { return Util::StringExtensions::EncodeToBase64(txt); }
    static std::optional<std::string> DecodeFromBase64(std::string_view base64) {
        return Util::StringExtensions::DecodeFromBase64(base64);
    }
};

} // namespace Halvora::Core
