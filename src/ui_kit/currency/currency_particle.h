#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
struct Sprite;
} // namespace Engine

namespace Halvora::UI {

// One flying icon of a CurrencyEffector. A setter does nothing when the widget that it needs is missing.
class CurrencyParticle final : public Component {
    DECLARE_COMPONENT(CurrencyParticle, Component)

public:
    // Parks it: unused, invisible and far off the screen.
    void Init();
    void Use() { _isUsed = true; }
    bool IsUsed() const { return _isUsed; }

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 size);
    Vec3 LocalScale() const;
    void SetLocalScale(Vec3 scale);
    Asset<Sprite> IconSprite() const;
    void SetIconSprite(const Asset<Sprite>& sprite);
    float Alpha() const;
    void SetAlpha(float alpha);

private:
    Ref<RectTransform> _rectTransform;
    Ref<Image> _icon;
    Ref<CanvasGroup> _group;

    bool _isUsed = false;
};

} // namespace Halvora::UI
