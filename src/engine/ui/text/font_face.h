#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// The coverage of one glyph, top row first. `left` and `top` lead from the pen on the baseline to the first pixel,
// with y up.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

// One open font file. It measures in ems, so that a text is laid out the same at every window size, and rasterises
// at whatever size is asked for.
class FontFace {
public:
    // Files are opened once and stay open. Null when the file is not a readable font.
    static FontFace* Open(const std::string& file);
    ~FontFace();

    // None when the face lacks the character or maps it to an empty picture.
    std::optional<float> Advance(char32_t character);
    float CapitalHeight();

    // With an outline above 0 the result is the stroke round the glyph, that many pixels to each side of its edge.
    GlyphBitmap Rasterise(char32_t character, int pixelSize, int outline);

private:
    struct Handle;

    explicit FontFace(std::unique_ptr<Handle> handle);
    void Select(int pixelSize, int outline);

    std::unique_ptr<Handle> _handle;
    int _pixelSize = 0;
    int _outline = 0;
};

} // namespace Engine
