/*
 * Keeps an icon's look in its widgets and only the used flag in the component; a getter whose
 * widget is missing gives zero or null.
 */
#include "ui_kit/currency/currency_particle.h"

#include "engine/scene/define_component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Halvora::UI {
namespace {

constexpr Vec2 PARKING_PLACE{100000, 0};

} // namespace

DEFINE_COMPONENT(CurrencyParticle, _rectTransform, _icon, _group)

void CurrencyParticle::Init() {
    // Parking leaves the object active and does not touch sprite or size, so a later play without
    // a sprite shows the icon as the last one left it.
    SetAnchoredPosition(PARKING_PLACE);
    SetLocalScale(VEC_ONE);
    SetAlpha(0);
    // Lets the next scan claim the icon; a burst or flight still running on it ends when it finds
    // the flag cleared.
    _isUsed = false;
}

Vec2 CurrencyParticle::AnchoredPosition() const {
    return _rectTransform ? _rectTransform->AnchoredPosition() : Vec2(0);
}

void CurrencyParticle::SetAnchoredPosition(Vec2 position) {
    if (_rectTransform)
        _rectTransform->SetAnchoredPosition(position);
}

Vec2 CurrencyParticle::SizeDelta() const {
    return _rectTransform ? _rectTransform->SizeDelta() : Vec2(0);
}

void CurrencyParticle::SetSizeDelta(Vec2 size) {
    if (_rectTransform)
        _rectTransform->SetSizeDelta(size);
}

Vec3 CurrencyParticle::LocalScale() const {
    return _rectTransform ? _rectTransform->GetTransform().LocalScale() : VEC_ZERO;
}

void CurrencyParticle::SetLocalScale(Vec3 scale) {
    if (_rectTransform)
        _rectTransform->GetTransform().SetLocalScale(scale);
}

Asset<Sprite> CurrencyParticle::IconSprite() const {
    return _icon ? _icon->GetSprite() : nullptr;
}

void CurrencyParticle::SetIconSprite(const Asset<Sprite>& sprite) {
    if (_icon)
        _icon->SetSprite(sprite);
}

float CurrencyParticle::Alpha() const {
    return _group ? _group->Alpha() : 0;
}

void CurrencyParticle::SetAlpha(float alpha) {
    if (_group)
        _group->SetAlpha(alpha);
}

} // namespace Halvora::UI
