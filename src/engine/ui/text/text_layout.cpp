/*
 * Lays out styled characters by repeatedly finding where the next line ends, placing its glyphs
 * and skipping the separator. Font supplies advances in ems, which the settings and tags turn into
 * canvas units. Each Arrange starts afresh, and the total size grows with each added line.
 */
#include "engine/ui/text/text_layout.h"

#include "engine/ui/text/font.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float LINE_HEIGHT = 1.15F;
// A label sized to its own preferred width must not wrap through rounding.
constexpr float WRAP_TOLERANCE = 0.01F;

float SizeOf(const StyledCharacter& styled, const TextLayout::Settings& settings) {
    return (styled.fixedSize > 0 ? styled.fixedSize : styled.sizeFactor * settings.fontSize) * settings.scale;
}

} // namespace

void TextLayout::Arrange(std::span<const StyledCharacter> text, const Font& font, const Settings& settings) {
    _glyphs.clear();
    _lines.clear();
    _size = {0, 0};
    _splitsAWord = false;

    while (!text.empty()) {
        std::size_t end = FindLineEnd(text, font, settings);
        AddLine(text.first(end), font, settings);
        // The spaces at a wrap belong to neither line. One line feed is consumed per round, so two
        // in a row leave an empty line between, while a single one at the very end adds none.
        while (end < text.size() && text[end].character == U' ')
            ++end;
        if (end < text.size() && text[end].character == U'\n')
            ++end;
        text = text.subspan(end);
    }
}

std::size_t TextLayout::FindLineEnd(std::span<const StyledCharacter> text, const Font& font, const Settings& settings) {
    float width = 0;
    std::size_t lastWordEnd = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t character = text[i].character;
        if (character == U'\n')
            return i;
        width += font.Find(character).advance * SizeOf(text[i], settings);
        if (character == U' ') {
            // Marks the end of a word, before its first trailing space; 0 means no word has ended
            // yet on this line. With characters 10 wide and a limit of 50, "abc defg" overflows at
            // e and breaks after abc.
            if (i > 0 && text[i - 1].character != U' ')
                lastWordEnd = i;
        } else if (settings.wrapWidth > 0 && i > 0 && width > settings.wrapWidth + WRAP_TOLERANCE) {
            _splitsAWord |= lastWordEnd == 0;
            return lastWordEnd > 0 ? lastWordEnd : i;
        }
    }
    return text.size();
}

void TextLayout::AddLine(std::span<const StyledCharacter> text, const Font& font, const Settings& settings) {
    float x = 0;
    // An empty line has no character to take its height from and uses the label's own size.
    float largest = text.empty() ? settings.fontSize * settings.scale : 0;
    for (const StyledCharacter& styled : text) {
        const Font::Character& found = font.Find(styled.character);
        const float size = SizeOf(styled, settings);
        if (found.face && styled.character != U' ')
            _glyphs.push_back({found.face, found.shown, size, x, _lines.size(), styled.color});
        x += found.advance * size;
        largest = std::max(largest, size);
    }

    // Capitals are centred in the line, so a one-line label looks centred in its rectangle.
    const float height = largest * LINE_HEIGHT;
    // Extra spacing goes above each line but the first: two lines of size 24 at spacing 1.5 start
    // at 0 and 41.4.
    const float top = _lines.empty() ? 0 : _size.y + height * (settings.lineSpacing - 1);
    // For size 24 and a capital height of 0.7 em the baseline is (27.6 + 16.8) / 2 = 22.2, which
    // leaves 5.4 above and below the capitals.
    _lines.push_back({x, top + (height + font.CapitalHeight() * largest) / 2});
    _size = {std::max(_size.x, x), top + height};
}

} // namespace Engine
