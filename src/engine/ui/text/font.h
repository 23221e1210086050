#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class DataNode;
class FontFace;

// Font files in order of preference: each character comes from the first that has it. As a settings asset:
// {"files": ["/path/Main.ttf", "/path/Fallback.ttf"]}.
class Font {
public:
    struct Character {
        // Null when no file could be opened.
        FontFace* face = nullptr;
        // '?' stands in for a character that no face has.
        char32_t shown = 0;
        // In ems.
        float advance = 0;
    };

    // Rounded bold Latin and Hangul.
    static const Font& Default();

    void Read(const DataNode& node);
    const Character& Find(char32_t character) const;
    // In ems.
    float CapitalHeight() const { return _capitalHeight; }

private:
    bool TryAddFace(const std::string& file);

    std::vector<FontFace*> _faces;
    float _capitalHeight = 0;
    mutable std::unordered_map<char32_t, Character> _characters;
};

} // namespace Engine
