/*
 * Declares the UI component that shows one currency amount with its icon. Changing the type,
 * amount, prefix or postfix redraws at once through Refresh, while Update just repeats the layout
 * for a short time afterwards.
 */
#pragma once

#include "common/currency/currency_helper.h"
#include "foundation/behaviour_base.h"

namespace Engine {
class ClipPlayer;
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace Tavrel::UserCurrency {

// A currency's icon beside an amount, as wide as the two need.
class CurrencyView final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(CurrencyView, Halvora::Util::BehaviourBase)

public:
    // Added to the text's preferred width, so its rect is a little wider than the text asks for.
    static constexpr float VALUE_FACTOR = 0.5F;
    static constexpr float ICON_ANIM_INTERVAL = 0.05F;
    // Number of frames after a refresh in which Update still lays out, the last one included.
    static constexpr int UPDATE_LIMIT_FRAME = 3;

    RectTransform* RTF() const { return _rtf; }
    bool AutoUpdateLayout() const { return _autoUpdateLayout; }
    void SetAutoUpdateLayout(bool value);
    UserCurrency::CurrencyType CurrencyType() const { return _currencyType; }
    void SetCurrencyType(UserCurrency::CurrencyType type);
    int CurrencyValue() const { return _currencyValue; }
    void SetCurrencyValue(int value);
    const std::string& Prefix() const { return _prefix; }
    void SetPrefix(std::string prefix);
    const std::string& Postfix() const { return _postfix; }
    void SetPostfix(std::string postfix);
    Vec3 IconWorldPos() const;

    void Refresh();
    void UpdateLayout();
    void ReloadCurrencySprite();
    void PlayIconAnim();

    void Update() override;

private:
    Ref<RectTransform> _rtf;
    Ref<RectTransform> _iconPivotRTF;
    Ref<RectTransform> _iconRTF;
    Ref<ClipPlayer> _iconAnim;
    Ref<Image> _icon;
    Ref<RectTransform> _valueRTF;
    Ref<Text> _value;
    bool _autoUpdateLayout = true;
    UserCurrency::CurrencyType _currencyType = UserCurrency::CurrencyType::None;
    int _currencyValue = 0;
    std::string _prefix;
    std::string _postfix;
    float _spacing = 0;
    // Starts true so that the first Refresh sets the sprite even if SetCurrencyType was never
    // called.
    bool _dirtyCurrencySprite = true;
    std::int64_t _updateUnitFrame = 0;
    // Set when the animation plays, not when a call is turned away by ICON_ANIM_INTERVAL.
    double _lastPlayAnimAt = 0;
};

} // namespace Tavrel::UserCurrency

namespace Tavrel {
using UserCurrency::CurrencyView;
} // namespace Tavrel
