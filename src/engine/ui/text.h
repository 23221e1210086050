#pragma once

#include "engine/ui/alignment.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/preferred_size.h"
#include "engine/ui/text/text_layout.h"

#include <boost/describe/class.hpp>

namespace Engine {

// What is drawn behind the letters. Lengths are fractions of the font size. As a settings asset it can be shared.
struct TextMaterial {
    float outline = 0;
    // How far the outline is repeated below, as a lip.
    float shadow = 0;
    Color outlineColor = COLOR_BLACK;
};
BOOST_DESCRIBE_STRUCT(TextMaterial, (), (outline, shadow, outlineColor))

// A label of UTF-8 rich text (see ParseRichText). It shrinks until it fits its rectangle, down to half its size; a side
// of length 0 sets no limit. Glyphs are rasterised for the size they have on the screen.
class Text : public Graphic, public IPreferredSize {
    DECLARE_COMPONENT(Text, Graphic)

public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    void SetAlignment(Alignment alignment) { Change(_alignment, alignment); }
    // Null is the default font.
    const Asset<Font>& GetFont() const { return _font; }
    void SetFont(const Asset<Font>& font);
    // Null leaves the label its own outline and shadow.
    const Asset<TextMaterial>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(const Asset<TextMaterial>& material) { Change(_material, material); }

    // At full size: the width without wrapping, and the height at the present width.
    float PreferredWidth() override;
    float PreferredHeight() override;
    // As it is shown in its rectangle.
    const TextLayout& Layout();

    void OnFieldsChanged() override { ForgetLayout(); }

protected:
    void PrepareMesh(float pixelsPerUnit) override;
    void PopulateMesh(UiMesh& mesh, const Rect& rect) override;

private:
    struct Pass;

    void ForgetLayout();
    void Arrange(TextLayout& layout, float scale, float width) const;
    void AddGlyphs(UiMesh& mesh, const Rect& rect, const Pass& pass) const;

    std::string _text;
    float _fontSize = 24;
    Alignment _alignment = Alignment::Center;
    bool _wrap = false;
    bool _shrinkToFit = true;
    bool _richText = true;
    float _lineSpacing = 1;
    float _outline = 0;
    float _shadow = 0;
    Color _outlineColor = COLOR_BLACK;
    Asset<Font> _font;
    Asset<TextMaterial> _material;

    TextLayout _layout;
    std::optional<Vec2> _laidOutFor;
    std::optional<float> _preferredWidth;
    // The width that was asked about, and the height at that width.
    std::optional<Vec2> _preferredBox;
    float _pixelsPerUnit = 1;
    int _rasterSize = 0;
};

} // namespace Engine
