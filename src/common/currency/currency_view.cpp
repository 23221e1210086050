/*
 * Lays out a currency icon and an amount text side by side and sizes the whole to fit. Setters for
 * the type, amount, prefix and postfix store their value and run Refresh, which reloads the icon
 * if the type was set, rewrites the text and notes the frame number. For a few frames after that,
 * Update repeats the layout, so sizes that settle late are still picked up.
 */
#include "common/currency/currency_view.h"

#include "engine/animation/clip_player.h"
#include "engine/core/time.h"
#include "engine/scene/define_component.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/transform_extensions.h"

namespace Tavrel::UserCurrency {

using Halvora::Util::TransformExtensions;

namespace {

constexpr float ICON_SCALE = 0.21F;

void PlaceFromLeft(RectTransform& rect, float x) {
    TransformExtensions::SetAnchor(rect, TransformExtensions::AnchorType::LeftMiddle);
    TransformExtensions::SetPivot(rect, TransformExtensions::PivotType::LeftMiddle);
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

float ScaleX(const RectTransform& rect) {
    return rect.GetTransform().LocalScale().x;
}

} // namespace

DEFINE_COMPONENT(CurrencyView, _rtf, _iconPivotRTF, _iconRTF, _iconAnim, _icon, _valueRTF, _value, _autoUpdateLayout,
                 _currencyType, _currencyValue, _prefix, _postfix, _spacing)

void CurrencyView::SetAutoUpdateLayout(bool value) {
    _autoUpdateLayout = value;
    if (value)
        UpdateLayout();
}

void CurrencyView::SetCurrencyType(UserCurrency::CurrencyType type) {
    _currencyType = type;
    _dirtyCurrencySprite = true;
    Refresh();
}

void CurrencyView::SetCurrencyValue(int value) {
    _currencyValue = value;
    Refresh();
}

void CurrencyView::SetPrefix(std::string prefix) {
    _prefix = std::move(prefix);
    Refresh();
}

void CurrencyView::SetPostfix(std::string postfix) {
    _postfix = std::move(postfix);
    Refresh();
}

Vec3 CurrencyView::IconWorldPos() const {
    return _iconRTF ? _iconRTF->Position() : VEC_ZERO;
}

void CurrencyView::Refresh() {
    if (_dirtyCurrencySprite)
        ReloadCurrencySprite();
    if (_value)
        _value->SetText(_prefix + CurrencyHelper::ToCurrencyStr(_currencyValue) + _postfix);
    // Opens the span in which Update lays out again: a refresh in frame 100 is followed by layouts
    // through frame 103.
    _updateUnitFrame = Time::FrameCount();
    if (_autoUpdateLayout)
        UpdateLayout();
}

void CurrencyView::ReloadCurrencySprite() {
    const Asset<Sprite> sprite = CurrencyHelper::LoadSprite(_currencyType);
    if (_icon) {
        _icon->SetSprite(sprite);
        _icon->SetNativeSize();
    }
    if (_iconRTF && sprite)
        _iconRTF->GetTransform().SetLocalScale(Vec3(ICON_SCALE));
    // Cleared even when no sprite came back, so Refresh does not try again until the type is set
    // anew.
    _dirtyCurrencySprite = false;
}

void CurrencyView::UpdateLayout() {
    if (!_rtf || !_iconPivotRTF || !_iconRTF || !_valueRTF || !_value)
        return;
    // The icon's width after both scales: 200 wide at 0.21 under a pivot scaled 1 gives 42.
    const float iconWidth = _iconRTF->Width() * ScaleX(*_iconRTF) * ScaleX(*_iconPivotRTF);
    PlaceFromLeft(*_iconPivotRTF, iconWidth / 2);
    PlaceFromLeft(*_valueRTF, iconWidth + _spacing);
    _valueRTF->SetSize({_value->PreferredWidth() + VALUE_FACTOR, _valueRTF->Height()});
    // Comes last because it reads the text width set just above: 42 for the icon, 60 for unscaled
    // text and a spacing of 5 give 107.
    _rtf->SetSize({iconWidth + _valueRTF->Width() * ScaleX(*_valueRTF) + _spacing, _rtf->Height()});
}

void CurrencyView::PlayIconAnim() {
    // The wait is measured from the last play, not the last call, so a rapid stream of calls still
    // restarts the animation at intervals.
    if (!_iconAnim || Time::Now() - _lastPlayAnimAt < ICON_ANIM_INTERVAL)
        return;
    _iconAnim->Play();
    _lastPlayAnimAt = Time::Now();
}

void CurrencyView::Update() {
    if (Time::FrameCount() <= _updateUnitFrame + UPDATE_LIMIT_FRAME)
        UpdateLayout();
}

} // namespace Tavrel::UserCurrency
