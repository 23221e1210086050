#pragma once

#include "engine/ui/text/rich_text.h"

#include <glm/vec2.hpp>

#include <span>
#include <vector>

namespace Engine {

class Font;
class FontFace;

// Breaks styled characters into lines and gives each its place. Lengths are canvas units.
class TextLayout {
public:
    struct Settings {
        float fontSize = 0;
        // Applies to tagged sizes too; this is how a text shrinks to fit.
        float scale = 1;
        float lineSpacing = 1;
        // Lines break at spaces to stay within this; 0 breaks only at line feeds.
        float wrapWidth = 0;
    };

    struct Glyph {
        FontFace* face = nullptr;
        char32_t character = 0;
        float size = 0;
        // From the start of its line.
        float x = 0;
        std::size_t line = 0;
        std::optional<Color> color;
    };

    struct Line {
        float width;
        // Below the top of the text.
        float baseline;
    };

    void Arrange(std::span<const StyledCharacter> text, const Font& font, const Settings& settings);

    // Spaces and line feeds have no glyph.
    std::span<const Glyph> Glyphs() const { return _glyphs; }
    std::span<const Line> Lines() const { return _lines; }
    glm::vec2 Size() const { return _size; }
    // A word was longer than a whole line and had to be cut.
    bool SplitsAWord() const { return _splitsAWord; }

private:
    std::size_t FindLineEnd(std::span<const StyledCharacter> text, const Font& font, const Settings& settings);
    void AddLine(std::span<const StyledCharacter> text, const Font& font, const Settings& settings);

    std::vector<Glyph> _glyphs;
    std::vector<Line> _lines;
    glm::vec2 _size{0};
    bool _splitsAWord = false;
};

} // namespace Engine
