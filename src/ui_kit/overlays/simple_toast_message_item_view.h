#pragma once

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Engine {
class CanvasGroup;
class Font;
class Image;
class RectTransform;
class Text;
struct Sprite;
struct TextMaterial;
} // namespace Engine

namespace Halvora::Util::STM {

// The toast itself, and its way in and out.
class SimpleToastMessageItemView final : public Component {
    DECLARE_COMPONENT(SimpleToastMessageItemView, Component)

public:
    void Init(const Asset<Sprite>& bgSprite, Color bgColor, const Asset<Font>& fontAsset,
              const Asset<TextMaterial>& fontMaterial);
    void SetFont(const Asset<Font>& fontAsset, const Asset<TextMaterial>& fontMaterial);
    // Drops the toast that is showing, and its callback with it.
    void Show(std::string_view message, std::function<void()> doneCallback);

    void Validate() const override { IsComplete(); }

private:
    // Reports it when it is not.
    bool IsComplete() const;
    Routine Co_Show(std::function<void()> doneCallback);
    Routine Co_Rise(float fromY, float toY, float fromAlpha, float toAlpha);

    Ref<Image> _imageBg;
    Ref<Text> _tmpMessage;
    Ref<CanvasGroup> _canvasGroup;
    AnimationCurve _curve = AnimationCurve::Linear(0, 0, 1, 1);
    Ref<RectTransform> _rtfSelf;

    RoutineHandle _coShow;
};

} // namespace Halvora::Util::STM
