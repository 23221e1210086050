/*
 * Runs the bar and level text over a unit. Showing either part enables the component, and
 * LateUpdate then places the HUD over its owner every frame, keeps it in sight or fades it, and
 * disables the component once nothing shows. Hiding a part therefore only switches the part off
 * and leaves the rest to the next LateUpdate. Init must come first, since LateUpdate does nothing
 * before it, and OnGet clears what the previous borrower left.
 */
#include "characters/hud/character_hud_base.h"

#include "characters/hud/canvas_projection.h"
#include "characters/hud/hp_bar.h"
#include "common/time/time_manager.h"
#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/scene/define_component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui_kit/widgets/hud_cover.h"

namespace Tavrel::ArcadeWorld::CharacterHUD {

DEFINE_COMPONENT(CharacterHUDBase, _hpBar, _levelText, _staysInSight)

bool CharacterHUDBase::IsComplete() const {
    return _hpBar && _hpBar->IsComplete() && _levelText;
}

// A bar that lacks a gauge says so in its own check.
void CharacterHUDBase::Validate() const {
    ReportMissingParts({"_hpBar", "_levelText"});
}

void CharacterHUDBase::Init() {
    // The flag is swapped as it is read, so a second Init returns here and the alarm listener is
    // added only once.
    if (std::exchange(_isInit, true))
        return;
    _showlevelTextTimer.AddAlarmListener(this, &CharacterHUDBase::HideLvText);
    _fade = GetComponent<CanvasGroup>();
    ResetProperties();
}

void CharacterHUDBase::OnGet() {
    SetObjectActive(true);
    ResetProperties();
}

void CharacterHUDBase::ResetProperties() {
    if (!IsWhole())
        return;
    SetIsShowBurningIcon(false);
    HideAll();
    _hpBar->ResetDamageGauge();
}

void CharacterHUDBase::SetOwner(IHUDOwner* owner) {
    // A null owner is refused and the earlier one stays.
    if (!owner)
        return Log::Error("[CharacterHUDBase - SetOwner] owner 가 널입니다!");
    _owner = owner;
}

bool CharacterHUDBase::IsShow() const {
    return (_levelText && _levelText->IsObjectActive()) || (_hpBar && _hpBar->IsObjectActive());
}

void CharacterHUDBase::SetVisible_LevelText(bool visible) {
    if (!IsWhole())
        return;
    _levelText->SetObjectActive(visible);
    // LateUpdate may have switched the component off while nothing showed; without this the text
    // would neither follow its owner nor time out.
    if (visible)
        SetEnabled(true);
}

bool CharacterHUDBase::IsShowBurningIcon() const {
    return _hpBar && _hpBar->IsBurning();
}

void CharacterHUDBase::SetIsShowBurningIcon(bool show) {
    if (!IsWhole())
        return;
    _hpBar->SetIsBurning(show);
}

void CharacterHUDBase::ShowHpBar(float remainHpRate, float turnOffTime) {
    if (!IsWhole())
        return;
    // The hide hook is registered as a listener on the bar, so it runs whether the bar's own timer
    // or HideHpBar ends the showing. The matching show hook has no event and is called below.
    _hpBar->StartShow(remainHpRate, turnOffTime, this, &CharacterHUDBase::_HideHPBar);
    SetEnabled(true);
    _ShowHPBar();
}

void CharacterHUDBase::HideHpBar() {
    if (!IsWhole())
        return;
    _hpBar->Hide();
}

void CharacterHUDBase::ShowLvText(int level, float durationTime) {
    if (!IsWhole())
        return;
    _levelText->SetText(fmt::format("Lv.{0}", level));
    SetVisible_LevelText(true);
    // A positive time starts the countdown. Otherwise a countdown left from an earlier call must
    // be stopped, or it would hide a text that is meant to stay.
    if (durationTime > 0)
        _showlevelTextTimer.StartTimer(durationTime);
    else
        _showlevelTextTimer.Stop();
}

void CharacterHUDBase::HideAll() {
    HideHpBar();
    HideLvText();
}

void CharacterHUDBase::LateUpdate() {
    if (!_isInit)
        return;
    // Every monster in the world has a HUD, and nearly all show nothing: those rest until something is shown.
    if (!IsShow())
        return SetEnabled(false);
    // With no owner to follow, both parts are hidden, and the component goes to rest in the next
    // frame.
    if (_owner) {
        PlaceOverWorldPoint(GetTransform(), _owner->GetWorldPos_ForHUDShow());
        const bool makesWay = _staysInSight && _hpBar->IsObjectActive();
        const bool mayFade = _fade && !makesWay;
        // Worked out once, and again only if staying in sight moved it.
        std::optional<Rect> shown = _staysInSight || mayFade ? ShownRect() : std::nullopt;
        // StayInSight moves the HUD as a side effect, so it stands before mayFade: a boss's HUD
        // that may not fade must still be moved.
        if (_staysInSight && shown && StayInSight(*shown, makesWay) && mayFade)
            shown = ShownRect();
        if (_fade)
            _fade->SetAlpha(mayFade && shown && HudCover::Overlapping(*shown) ? 0.0F : 1.0F);
    } else {
        HideAll();
    }
    _showlevelTextTimer.ElapsedTime(TimeManager::deltaTime());
}

std::optional<Rect> CharacterHUDBase::ShownRect() const {
    ShownParts parts;
    CollectShown(parts);
    if (parts.count == 0)
        return std::nullopt;
    // Only the filled part of the array is passed on, as the slots after count are null.
    return RectTransform::WorldRectAround(std::span(parts.rects).first(parts.count));
}

void CharacterHUDBase::CollectShown(ShownParts& parts) const {
    // Two of the three slots are used here, which leaves one for a derived class. AddShown throws
    // when a fourth part is added.
    AddShown(parts, _hpBar->GetGameObject());
    AddShown(parts, _levelText->GetGameObject());
}

Rect CharacterHUDBase::BarRect() const {
    return RectTransform::Of(_hpBar->GetGameObject()).WorldRect();
}

bool CharacterHUDBase::IsCovered() const {
    // An exact comparison is enough, because LateUpdate writes either 0 or 1.
    return _fade && _fade->Alpha() == 0;
}

void CharacterHUDBase::AddShown(ShownParts& parts, const GameObject& part) {
    const auto* transform = part.GetComponent<RectTransform>();
    if (transform && part.IsActiveInHierarchy())
        parts.rects.at(parts.count++) = transform;
}

bool CharacterHUDBase::StayInSight(Rect shown, bool outOfCovers) {
    const Vec2 screen = Screen::Size();
    // Half over an edge, it comes in; a boss wholly off the screen leaves its bar there.
    Vec2 shift{};
    // With a left edge at -30 and a width of 100 the centre is at 20, so it shifts right by 30. At
    // -60 the centre is at -10 and it is left alone.
    if (shown.Center().x > 0 && shown.Center().x < screen.x)
        shift.x = std::max(-shown.min.x, 0.0F) - std::max(shown.Max().x - screen.x, 0.0F);
    shown.min += shift;
    // Down from under the widgets of the screen's upper half, and up from those of the lower half.
    for (const Rect& cover : outOfCovers ? HudCover::Rects() : std::span<const Rect>()) {
        if (!cover.Overlaps(shown))
            continue;
        // Under a cover from 800 to 900 on a screen 1000 high, a HUD from 780 to 820 moves by 800
        // - 820 = -20. The next cover is compared with the moved rectangle.
        const float move = cover.Center().y > screen.y / 2 ? cover.min.y - shown.Max().y : cover.Max().y - shown.min.y;
        shown.min.y += move;
        shift.y += move;
    }
    if (shift == Vec2())
        return false;
    GetTransform().SetPosition(GetTransform().Position() + Vec3(shift, 0));
    return true;
}

} // namespace Tavrel::ArcadeWorld::CharacterHUD
