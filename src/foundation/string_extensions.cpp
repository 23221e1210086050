#include "foundation/string_extensions.h"

#include <algorithm>
#include <array>
#include <vector>

#include <boost/locale/encoding_utf.hpp>
#include <fmt/format.h>
#include <nettle/base64.h>
#include <nettle/md5.h>

#include "engine/core/log.h"
#include "foundation/date_time_text.h"

namespace Halvora::Util {

namespace {

template <class To, class Text>
std::basic_string<To> Recode(const Text& text) {
    return boost::locale::conv::utf_to_utf<To>(text.data(), text.data() + text.size());
}

char ToUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// White space is skipped; any other stray character, or missing padding, refuses the text.
std::optional<std::vector<uint8_t>> DecodeBytes(std::string_view text) {
    base64_decode_ctx decoder{};
    base64_decode_init(&decoder);
    std::vector<uint8_t> bytes(BASE64_DECODE_LENGTH(text.size()));
    size_t written = 0;
    if (!base64_decode_update(&decoder, &written, bytes.data(), text.size(), text.data()) ||
        !base64_decode_final(&decoder)) {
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
    md5_ctx hash{};
    md5_init(&hash);
    md5_update(&hash, strToEncrypt.size(), reinterpret_cast<const uint8_t*>(strToEncrypt.data()));
    std::array<uint8_t, MD5_DIGEST_SIZE> digest{};
    md5_digest(&hash, digest.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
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
    const std::u16string units = Recode<char16_t>(txt);
    std::vector<uint8_t> bytes;
    bytes.reserve(units.size() * 2);
    for (const char16_t unit : units) {
        bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
    std::string encoded(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(encoded.data(), bytes.size(), bytes.data());
    return encoded;
}

std::optional<std::string> StringExtensions::DecodeFromBase64(std::string_view base64) {
    const std::optional<std::vector<uint8_t>> bytes = DecodeBytes(base64);
    if (!bytes || bytes->size() % 2 != 0) {
        return std::nullopt;
    }
    std::u16string units;
    for (size_t i = 0; i < bytes->size(); i += 2) {
        units += static_cast<char16_t>((*bytes)[i] | (*bytes)[i + 1] << 8);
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
