/*
 * SimpleToastMessage::Init reads these values once and hands them to the view.
 */
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/text/font.h"
#include "foundation/namespaces.h"

namespace Halvora::Util::STM {

// The look and the place of toasts.
class SimpleToastMessageSettings {
public:
    // Null keeps the template's.
    const Asset<Sprite>& BgSprite() const { return _bgSprite; }
    Color BgColor() const { return _bgColor; }
    // This is added to the position of the template's alignment rectangle, so 0 leaves the toast
    // where the template has it.
    Vec2 PositionOffset() const { return _posOffset; }
    const Asset<Font>& FontAsset() const { return _fontAsset; }
    const Asset<TextMaterial>& FontMaterial() const { return _fontMaterial; }
    int SortingOrder() const { return _sortingOrder; }

private:
    Asset<Sprite> _bgSprite;
    // The default is black at half opacity.
    Color _bgColor{0, 0, 0, 0.5F};
    Vec2 _posOffset{0};
    Asset<Font> _fontAsset;
    Asset<TextMaterial> _fontMaterial;
    int _sortingOrder = 20;

    // A new field must be listed here too, or code that goes by the description will not see it.
    BOOST_DESCRIBE_CLASS(SimpleToastMessageSettings, (), (), (),
                         (_bgSprite, _bgColor, _posOffset, _fontAsset, _fontMaterial, _sortingOrder))
};

} // namespace Halvora::Util::STM
