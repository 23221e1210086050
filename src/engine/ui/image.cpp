/*
 * Builds an image from up to nine quads and cuts them down for a partial fill. PopulateMesh
 * settles the area and picks one of three routes, which all draw through AddPicture. The two fills
 * draw into a shared scratch mesh first and then clip that into the real one.
 */
#include "engine/ui/image.h"

#include "engine/scene/define_component.h"
#include "engine/ui/alignment.h"

namespace Engine {
namespace {

// One mesh serves all images, so its contents last only until the next call.
UiMesh& EmptyScratchMesh() {
    static UiMesh mesh;
    mesh.Clear();
    return mesh;
}

ClipPlane PlaneThrough(Vec2 point, Vec2 keptSide) {
    return {keptSide, 0, -glm::dot(keptSide, point)};
}

} // namespace

DEFINE_COMPONENT(Image, _sprite, _type, _preserveAspect, _borderScale, _fillFrom, _fillAmount)

void Image::SetNativeSize() {
    if (_sprite)
        GetRectTransform().SetSize(_sprite->Size());
}

void Image::PopulateMesh(UiMesh& mesh, const Rect& rect) {
    if (rect.size.x <= 0 || rect.size.y <= 0)
        return;

    const Sprite* sprite = ShownSprite();
    Rect area = rect;
    if (_preserveAspect && sprite) {
        // The smaller scale wins: a 200 by 100 sprite in a 100 by 100 rectangle has scales 0.5 and
        // 1, and is drawn 100 by 50.
        const Vec2 scales = rect.size / sprite->Size();
        area = Align(sprite->Size() * std::min(scales.x, scales.y), rect, Vec2(0.5F));
    }

    if (_type != Type::Filled || FillAmount() == 1)
        AddPicture(mesh, area, Borders(area.size));
    else if (_fillFrom == FillFrom::Clockwise || _fillFrom == FillFrom::CounterClockwise)
        AddRadialFill(mesh, area);
    else
        AddStraightFill(mesh, area);
}

// Borders that do not fit shrink together, so that round corners stay round.
Vec4 Image::Borders(Vec2 size) const {
    const Sprite* sprite = ShownSprite();
    if (!sprite || _type == Type::Simple)
        return Vec4(0);
    const SpriteBorder& border = sprite->border;
    const Vec4 borders =
        Vec4(border.left, border.bottom, border.right, border.top) * _borderScale / sprite->pixelsPerUnit;
    // Borders that fit make `needed` equal to the size, and the factor 1. Two borders of 30 across
    // a width of 40 need 60, so all four shrink by 40 / 60, and these two become 20.
    const Vec2 needed = glm::max(Vec2(borders.x + borders.z, borders.y + borders.w), size);
    return borders * std::min(size.x / needed.x, size.y / needed.y);
}

void Image::AddPicture(UiMesh& mesh, const Rect& rect, Vec4 borders) const {
    const Sprite* sprite = ShownSprite();
    Vec2 innerUvMin{0};
    Vec2 innerUvMax{1};
    // Borders are non-zero only with a sprite. The texture is split at the sprite's unscaled
    // borders, so the border scale changes only the drawn size.
    if (borders != Vec4(0)) {
        const SpriteBorder& border = sprite->border;
        innerUvMin = Vec2(border.left, border.bottom) / sprite->texture->Size();
        innerUvMax -= Vec2(border.right, border.top) / sprite->texture->Size();
    }
    const Rect inner = Inset(rect, borders);
    const Vec2 stops[] = {rect.min, inner.min, rect.Max() - Vec2(borders.z, borders.w), rect.Max()};
    const Vec2 uvs[] = {Vec2(0), innerUvMin, innerUvMax, Vec2(1)};

    mesh.SetTexture(sprite ? sprite->texture.get() : nullptr);
    // Strips without width or height are left out, so a picture without borders is a single quad.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (stops[x].x < stops[x + 1].x && stops[y].y < stops[y + 1].y)
                mesh.AddRect({stops[x].x, stops[y].y}, {stops[x + 1].x, stops[y + 1].y}, {uvs[x].x, uvs[y].y},
                             {uvs[x + 1].x, uvs[y + 1].y}, Pixel::From(GetColor()));
}

void Image::AddStraightFill(UiMesh& mesh, const Rect& rect) const {
    const int axis = _fillFrom == FillFrom::Left || _fillFrom == FillFrom::Right ? 0 : 1;
    const bool fromFarSide = _fillFrom == FillFrom::Right || _fillFrom == FillFrom::Top;
    const float length = rect.size[axis] * FillAmount();

    // A bordered bar is drawn shorter, which keeps its end cap, and is cut only once the caps meet.
    const Vec4 borders = Borders(rect.size);
    const float caps = borders[axis] + borders[axis + 2];
    Vec2 size = rect.size;
    // With caps of 20 each on a bar of 200, half full draws it 100 long and the cut removes
    // nothing. At a tenth it is drawn 40 long and cut at 20.
    if (caps > 0)
        size[axis] = std::max(length, caps);
    UiMesh& whole = EmptyScratchMesh();
    AddPicture(whole, Align(size, rect, Vec2(fromFarSide)), borders);

    Vec2 towardStart{0};
    towardStart[axis] = fromFarSide ? 1 : -1;
    const ClipPlane end = PlaneThrough((fromFarSide ? rect.Max() : rect.min) - towardStart * length, towardStart);
    mesh.AddClipped(whole, {&end, 1});
}

void Image::AddRadialFill(UiMesh& mesh, const Rect& rect) const {
    UiMesh& whole = EmptyScratchMesh();
    AddPicture(whole, rect, Borders(rect.size));

    const float side = _fillFrom == FillFrom::Clockwise ? 1 : -1;
    // The direction in which the sweep moves at an angle counted from the top: clockwise, it is
    // right at 0 and down at a quarter turn. A plane facing that way keeps what lies ahead.
    const auto onward = [side](float angle) { return Vec2(side * std::cos(angle), -std::sin(angle)); };
    const float sweep = FillAmount() * 2 * PI;
    // Two planes can only cut out a wedge of up to half a turn.
    for (const float from : {0.0F, PI}) {
        // At three quarters clockwise, the first wedge covers the right half and the second the
        // lower left quarter.
        const ClipPlane wedge[] = {PlaneThrough(rect.Center(), onward(from)),
                                   PlaneThrough(rect.Center(), -onward(std::min(sweep, from + PI)))};
        if (sweep > from)
            mesh.AddClipped(whole, wedge);
    }
}

} // namespace Engine
