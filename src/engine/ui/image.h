#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

#include <boost/describe/enum.hpp>

namespace Engine {

// Draws a sprite in its rectangle, or a plain colour without one. Unless the type is Simple, the borders of a sprite
// that has them keep their size; a Filled image shows only a part of itself.
class Image : public Graphic {
    DECLARE_COMPONENT(Image, Graphic)

public:
    enum class Type { Simple, Sliced, Filled };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Simple, Sliced, Filled)

    // Where the fill starts. The two radial ones start at the top.
    enum class FillFrom { Left, Right, Bottom, Top, Clockwise, CounterClockwise };
    BOOST_DESCRIBE_NESTED_ENUM(FillFrom, Left, Right, Bottom, Top, Clockwise, CounterClockwise)

    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(const Asset<Sprite>& sprite) { Change(_sprite, sprite); }
    // Drawn in place of the sprite for as long as it is not null.
    void SetOverrideSprite(const Asset<Sprite>& sprite) { Change(_overrideSprite, sprite); }
    Type GetType() const { return _type; }
    void SetType(Type type) { Change(_type, type); }
    float FillAmount() const { return Clamp01(_fillAmount); }
    void SetFillAmount(float amount) { Change(_fillAmount, Clamp01(amount)); }
    void SetPreserveAspect(bool preserveAspect) { Change(_preserveAspect, preserveAspect); }

    // Gives the rectangle the sprite's own size.
    void SetNativeSize();

protected:
    void PopulateMesh(UiMesh& mesh, const Rect& rect) override;

private:
    const Sprite* ShownSprite() const { return _overrideSprite ? _overrideSprite.get() : _sprite.get(); }
    Vec4 Borders(Vec2 size) const;
    void AddPicture(UiMesh& mesh, const Rect& rect, Vec4 borders) const;
    void AddStraightFill(UiMesh& mesh, const Rect& rect) const;
    void AddRadialFill(UiMesh& mesh, const Rect& rect) const;

    Asset<Sprite> _sprite;
    Type _type = Type::Sliced;
    bool _preserveAspect = false;
    // Draws the borders smaller or larger than the sprite has them.
    float _borderScale = 1;
    FillFrom _fillFrom = FillFrom::Left;
    float _fillAmount = 1;

    Asset<Sprite> _overrideSprite;
};

} // namespace Engine
