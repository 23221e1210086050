/*
 * Keeps a label's text laid out for the size of its rectangle and turns that layout into textured
 * quads. Setters that affect line breaks drop the cached results, and the next Layout or
 * preferred-size query rebuilds what it needs through Arrange. Measuring works on one scratch
 * layout shared by the labels, so it leaves the shown one alone. PopulateMesh refreshes the shown
 * layout first, then draws it up to three times from back to front.
 */
#include "engine/ui/text.h"

#include "engine/scene/define_component.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/glyph_cache.h"

namespace Engine {
namespace {

constexpr float SMALLEST_SCALE = 0.5F;
constexpr float SHRINK_STEP = 0.95F;
// A line is taller than its letters; this much of the font size may hang over the rectangle.
constexpr float SPARE_HEIGHT = 0.25F;
constexpr float SPARE_WIDTH = 0.01F;

TextLayout& MeasuringLayout() {
    static TextLayout layout;
    return layout;
}

} // namespace

// One of the layers of a label: the lip, the outline or the letters themselves.
struct Text::Pass {
    float outline = 0;
    float drop = 0;
    std::optional<Color> color;
};

DEFINE_COMPONENT(Text, _text, _fontSize, _alignment, _wrap, _shrinkToFit, _richText, _lineSpacing, _outline, _shadow,
                 _outlineColor, _font, _material)

void Text::SetText(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    ForgetLayout();
}

void Text::SetFontSize(float size) {
    if (std::exchange(_fontSize, size) != size)
        ForgetLayout();
}

void Text::SetFont(const Asset<Font>& font) {
    _font = font;
    ForgetLayout();
}

// Has to run when something that Arrange reads has changed: the caches are keyed by rectangle size
// or width alone and would otherwise pass as current.
void Text::ForgetLayout() {
    _laidOutFor.reset();
    _preferredWidth.reset();
    _preferredBox.reset();
    SetVerticesDirty();
}

void Text::Arrange(TextLayout& layout, float scale, float width) const {
    // Reused between calls to spare allocations; ParseRichText empties it first.
    static std::vector<StyledCharacter> characters;
    ParseRichText(_text, _richText, characters);
    layout.Arrange(characters, _font ? *_font : Font::Default(), {_fontSize, scale, _lineSpacing, _wrap ? width : 0});
}

float Text::PreferredWidth() {
    if (!_preferredWidth) {
        Arrange(MeasuringLayout(), 1, 0);
        _preferredWidth = MeasuringLayout().Size().x;
    }
    return *_preferredWidth;
}

float Text::PreferredHeight() {
    const float width = GetRectTransform().Width();
    if (!_preferredBox || _preferredBox->x != width) {
        Arrange(MeasuringLayout(), 1, width);
        _preferredBox = Vec2(width, MeasuringLayout().Size().y);
    }
    return _preferredBox->y;
}

const TextLayout& Text::Layout() {
    const Vec2 room = GetRectTransform().Size();
    // Stores the new size while testing the old one, so an unchanged rectangle returns at once.
    if (std::exchange(_laidOutFor, room) == room)
        return _layout;

    // Tries 1, 0.95, 0.9025 and so on. After 13 steps the scale is about 0.513; the next would be
    // 0.488, so max returns SMALLEST_SCALE itself. That is why the exact comparison below holds
    // and the loop ends.
    for (float scale = 1;; scale = std::max(scale * SHRINK_STEP, SMALLEST_SCALE)) {
        Arrange(_layout, scale, room.x);
        // At font size 24 one line is 27.6 units high and still passes in a rectangle 21.6 high.
        const Vec2 needed = _layout.Size() - Vec2(SPARE_WIDTH, SPARE_HEIGHT * _fontSize * scale);
        const bool fits = (room.x <= 0 || needed.x <= room.x) && (room.y <= 0 || needed.y <= room.y);
        if (!_shrinkToFit || scale == SMALLEST_SCALE || (fits && !_layout.SplitsAWord()))
            return _layout;
    }
}

void Text::PrepareMesh(float pixelsPerUnit) {
    _pixelsPerUnit = pixelsPerUnit;
    Change(_rasterSize, GlyphCache::RasterSize(_fontSize * pixelsPerUnit));
}

void Text::PopulateMesh(UiMesh& mesh, const Rect& rect) {
    // AddGlyphs is const and reads _layout as it stands, so it has to be current before the first
    // pass.
    Layout();
    const TextMaterial material = _material ? *_material : TextMaterial{_outline, _shadow, _outlineColor};
    if (material.shadow != 0)
        AddGlyphs(mesh, rect, {material.outline, material.shadow, material.outlineColor});
    if (material.outline > 0)
        AddGlyphs(mesh, rect, {material.outline, 0, material.outlineColor});
    AddGlyphs(mesh, rect, {});
}

void Text::AddGlyphs(UiMesh& mesh, const Rect& rect, const Pass& pass) const {
    const Vec2 fraction = FractionOf(_alignment);
    const float top = Align(_layout.Size(), rect, fraction).Max().y;
    for (const TextLayout::Glyph& glyph : _layout.Glyphs()) {
        const int rasterSize = GlyphCache::RasterSize(glyph.size * _pixelsPerUnit);
        // Counted in raster pixels: 0.05 at raster size 32 is 1.6 and rounds to 2. A thin outline
        // stays at 1, since 0 would fetch the filled letter instead of the stroke.
        const int outline =
            pass.outline > 0 ? std::max(1, static_cast<int>(std::lround(pass.outline * rasterSize))) : 0;
        const GlyphPicture& picture = GlyphCache::Get(*glyph.face, glyph.character, rasterSize, outline);

        const TextLayout::Line& line = _layout.Lines()[glyph.line];
        // Each line is aligned by its own width: in a rectangle 200 wide, a line of 120 with
        // fraction 0.5 starts 40 from the left. Baselines count downwards from the top while y
        // points up, hence the subtraction.
        const Vec2 pen{rect.min.x + (rect.size.x - line.width) * fraction.x + glyph.x,
                       top - line.baseline - pass.drop * glyph.size};
        const float unitsPerPixel = glyph.size / static_cast<float>(rasterSize);
        const Vec2 min = pen + picture.offset * unitsPerPixel;

        // Outlines and tagged colours keep their hue but fade with the label.
        const std::optional<Color>& own = pass.color ? pass.color : glyph.color;
        const Color color = own ? own->WithAlpha(own->a * GetColor().a) : GetColor();
        mesh.SetTexture(&picture.texture);
        mesh.AddRect(min, min + picture.texture.Size() * unitsPerPixel, Vec2(0), Vec2(1), Pixel::From(color));
    }
}

} // namespace Engine
