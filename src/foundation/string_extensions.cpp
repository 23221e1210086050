#include "foundation/string_extensions.h"

#include <algorithm>

#include <boost/beast/core/detail/base64.hpp>
#include <boost/locale/encoding_utf.hpp>
#include <boost/uuid/detail/md5.hpp>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "foundation/date_time_text.h"

namespace Halvora::Util {

namespace {

namespace base64 = boost::beast::detail::base64;

template <class To, class Text>
std::basic_string<To> Recode(const Text& text) {
    return boost::locale::conv::utf_to_utf<To>(text.data(), text.data() + text.size());
}

char ToUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::optional<std::string> DecodeBytes(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::string bytes(base64::decoded_size(text.size()), '\0');
    const auto [written, read] = base64::decode(bytes.data(), text.data(), text.size());
    // The decoder stops quietly at the first character outside its alphabet.
    const std::string_view rest = std::string_view(text).substr(read);
    if (!rest.empty() && rest != "=" && rest != "==") {
        return std::nullopt;
    }
    bytes.resize(written);
    return bytes;
}

} // namespace

void StringExtensions::ReportMissingNode() {
    Engine::Log::Info("Not JsonClass!!!");
}

std::string StringExtensions::Md5Sum(std::string_view strToEncrypt) {
    boost::uuids::detail::md5 hash;
    hash.process_bytes(strToEncrypt.data(), strToEncrypt.size());
    boost::uuids::detail::md5::digest_type digest;
    hash.get_digest(digest);

    std::string text;
    for (const auto piece : digest) {
        text += fmt::format("{:0{}x}", piece, 2 * sizeof(piece));
    }
    return text;
}

std::string StringExtensions::ConvertClassString(std::string_view inValue) {
    std::string text;
    for (size_t i = 0; i < inValue.size(); ++i) {
        if (i > 0 && inValue[i] == '_') {
            continue;
        }
        text += i == 0 || inValue[i - 1] == '_' ? ToUpper(inValue[i]) : inValue[i];
    }
    return text;
}

std::string StringExtensions::Short(std::string_view o, int length) {
    const std::u32string characters = Recode<char32_t>(o);
    const auto kept = static_cast<size_t>(std::max(length, 0));
    return characters.size() > kept ? Recode<char>(characters.substr(0, kept)) + "..." : std::string(o);
}

std::string StringExtensions::EncodeToBase64(std::string_view txt) {
    std::string bytes;
    for (const char16_t unit : Recode<char16_t>(txt)) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    std::string encoded(base64::encoded_size(bytes.size()), '\0');
    base64::encode(encoded.data(), bytes.data(), bytes.size());
    return encoded;
}

std::optional<std::string> StringExtensions::DecodeFromBase64(std::string_view base64) {
    const std::optional<std::string> bytes = DecodeBytes(std::string(base64));
    if (!bytes || bytes->size() % 2 != 0) {
        return std::nullopt;
    }
    std::u16string units;
    for (size_t i = 0; i < bytes->size(); i += 2) {
        units += static_cast<char16_t>(static_cast<uint8_t>((*bytes)[i]) | static_cast<uint8_t>((*bytes)[i + 1]) << 8);
    }
    return Recode<char>(units);
}

std::string StringExtensions::Unicode(std::string_view o) {
    return Recode<char>(Recode<char16_t>(o));
}

std::string StringExtensions::UTF8(std::string_view str) {
    std::string text;
    for (const char16_t unit : Recode<char16_t>(str)) {
        if (unit >= ' ' && unit <= '~') {
            text += static_cast<char>(unit);
        } else {
            text += fmt::format("\\u{:04x}", static_cast<int>(unit));
        }
    }
    return text;
}

std::string StringExtensions::Join(std::span<const std::string> list, std::string_view delemiter) {
    return fmt::format("{}", fmt::join(list, delemiter));
}

std::string StringExtensions::ReplaceChar(std::string_view value,
                                          const std::function<std::optional<char32_t>(char32_t)>& callback) {
    if (!callback) {
        return std::string(value);
    }
    std::u32string characters = Recode<char32_t>(value);
    for (size_t i = characters.size(); i-- > 0;) {
        if (const std::optional<char32_t> replacement = callback(characters[i])) {
            characters[i] = *replacement;
        } else {
            characters.erase(i, 1);
        }
    }
    return Recode<char>(characters);
}

int64_t StringExtensions::ToDateTime(std::string_view s, std::string_view format) {
    return DateTimeText::Parse(s, format).value_or(0);
}

std::string StringExtensions::DateTimeToString(int64_t t) {
    return DateTimeText::Format(t, DefaultFormatForDateTime);
}

} // namespace Halvora::Util
