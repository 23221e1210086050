#pragma once

#include "ui_kit/overlays/simple_toast_message_item_view.h"

#include <optional>

namespace Halvora::Util::STM {

// The canvas of the toast, which places it on the screen.
class SimpleToastMessageView final : public Component {
    DECLARE_COMPONENT(SimpleToastMessageView, Component)

public:
    // The offset counts from where the template has the toast, however often this is called.
    void Init(Vec2 posOffset, const Asset<Sprite>& bgSprite, Color bgColor, const Asset<Font>& fontAsset,
              const Asset<TextMaterial>& fontMaterial);
    void SetSortingOrder(int order);
    void SetFont(const Asset<Font>& fontAsset, const Asset<TextMaterial>& fontMaterial);
    void Show(std::string_view message, std::function<void()> doneCallback);

    void Validate() const override { IsComplete(); }

private:
    // Reports it when it is not.
    bool IsComplete() const;

    Ref<RectTransform> _rtfAlign;
    Ref<SimpleToastMessageItemView> _itemView;

    std::optional<Vec2> _orgAlignPos;
};

} // namespace Halvora::Util::STM
