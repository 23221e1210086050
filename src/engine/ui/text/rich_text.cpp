/*
 * Turns a label's bytes into characters that each carry the colour and size in force at their
 * place. ParseRichText walks the text once, offering what stands between angle brackets to a
 * TagReader and decoding the rest as UTF-8. Colours and sizes sit on separate stacks, so the two
 * kinds of tag may overlap without being properly nested.
 */
#include "engine/ui/text/rich_text.h"

#include <array>
#include <charconv>
#include <utility>

namespace Engine {
namespace {

constexpr char32_t MALFORMED = U'?';

constexpr std::pair<std::string_view, std::string_view> NAMED_COLORS[] = {
    {"white", "#ffffff"}, {"black", "#000000"},  {"grey", "#a0a0a0"},   {"red", "#ff4d4d"},  {"green", "#5fe35a"},
    {"blue", "#4d9dff"},  {"yellow", "#ffe14d"}, {"orange", "#ffa033"}, {"cyan", "#4de8ff"}, {"purple", "#c07dff"},
};

// Needs a non-empty text and removes at least one byte, which keeps the caller's loop moving. A
// sequence that breaks off yields one '?' and leaves the interrupting byte to be read next.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    // These bytes cannot start a character: continuation bytes, the overlong leads C0 and C1, and
    // leads past U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4)
        return MALFORMED;

    // The mask keeps the payload of the lead byte. For E2 82 AC, two bytes follow: the value goes
    // from 2 to 0x82 to 0x20AC.
    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t character = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return MALFORMED;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

// The styles that open tags have covered. Tags nested deeper than this are shown as plain text.
template <class Style>
class StyleStack {
public:
    const Style& Current() const { return _styles[_depth]; }

    bool TryPush(const Style& style) {
        // Slot 0 holds the style outside tags, which leaves room for 15 open ones.
        if (_depth + 1 == _styles.size())
            return false;
        _styles[++_depth] = style;
        return true;
    }

    // A closing tag with nothing open changes nothing, and slot 0 is not popped.
    void Pop() { _depth -= _depth > 0; }

private:
    std::array<Style, 16> _styles{};
    std::size_t _depth = 0;
};

class TagReader {
public:
    StyledCharacter Style(char32_t character) const {
        return {character, _sizes.Current().fixed, _sizes.Current().factor, _colors.Current()};
    }

    bool TryApply(std::string_view tag) {
        if (tag.starts_with("color="))
            return TryOpenColor(ValueOf(tag));
        if (tag.starts_with("size="))
            return TryOpenSize(ValueOf(tag));
        if (tag == "/color")
            _colors.Pop();
        else if (tag == "/size")
            _sizes.Pop();
        else
            return tag == "b" || tag == "/b";
        return true;
    }

private:
    struct Size {
        float fixed = 0;
        float factor = 1;
    };

    static std::string_view ValueOf(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        // A lone quotation mark is both front and back, so the length check keeps it from being
        // stripped twice.
        const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
        return isQuoted ? value.substr(1, value.size() - 2) : value;
    }

    bool TryOpenColor(std::string_view value) {
        for (const auto& [name, hex] : NAMED_COLORS)
            if (value == name)
                value = hex;
        const std::optional<Color> color = Color::FromHex(value);
        return color && _colors.TryPush(color);
    }

    bool TryOpenSize(std::string_view value) {
        const bool isPercent = value.ends_with('%');
        value.remove_suffix(isPercent);
        float number = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        // The number must fill the whole value, so 30px is refused. The negated range also turns
        // away NaN, which from_chars can produce.
        if (error != std::errc{} || end != value.data() + value.size() || !(number > 0 && number < 10000))
            return false;
        // An inner size replaces the outer one: 50% within 50% is still half the label's size, not
        // a quarter.
        return _sizes.TryPush(isPercent ? Size{0, number / 100} : Size{number, 1});
    }

    StyleStack<std::optional<Color>> _colors;
    StyleStack<Size> _sizes;
};

} // namespace

void ParseRichText(std::string_view text, bool applyTags, std::vector<StyledCharacter>& result) {
    result.clear();
    TagReader tags;
    while (!text.empty()) {
        const std::size_t tagEnd = applyTags && text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (tagEnd != std::string_view::npos) {
            const std::string_view tag = text.substr(1, tagEnd - 1);
            if (tag == "br")
                result.push_back(tags.Style(U'\n'));
            if (tag == "br" || tags.TryApply(tag)) {
                text.remove_prefix(tagEnd + 1);
                continue;
            }
        }
        // A refused tag loses only its opening bracket here. The rest is scanned again, so a valid
        // tag further on still applies.
        const char32_t character = TakeCharacter(text);
        // Dropping carriage returns makes a CR LF pair break the line once.
        if (character != U'\r')
            result.push_back(tags.Style(character == U'\t' ? U' ' : character));
    }
}

} // namespace Engine
