#include "characters/hud/character_hud_base.h"

#include "characters/hud/canvas_projection.h"
#include "characters/hud/hp_bar.h"
#include "common/time/time_manager.h"
#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/scene/define_component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "guidance/quests/views/quest_panel_view_list.h"

namespace Tavrel::ArcadeWorld::CharacterHUD {

DEFINE_COMPONENT(CharacterHUDBase, _hpBar, _levelText, _staysInSight)

bool CharacterHUDBase::IsComplete() const {
    return _hpBar && _hpBar->IsComplete() && _levelText;
}

void CharacterHUDBase::Validate() const {
    if (!IsComplete())
        ReportProblem("needs a whole HP bar and a level text");
}

void CharacterHUDBase::Init() {
    if (std::exchange(_isInit, true))
        return;
    _showlevelTextTimer.AddAlarmListener(this, &CharacterHUDBase::HideLvText);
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
    if (_owner) {
        PlaceOverWorldPoint(GetTransform(), _owner->GetWorldPos_ForHUDShow());
        if (_staysInSight)
            StayInSight();
    } else {
        HideAll();
    }
    _showlevelTextTimer.ElapsedTime(TimeManager::deltaTime());
}

Rect CharacterHUDBase::ShownRect() const {
    Rect shown = RectTransform::Of(_hpBar->GetGameObject()).WorldRect();
    if (_levelText->GetGameObject().IsActiveInHierarchy())
        shown = shown.Union(RectTransform::Of(_levelText->GetGameObject()).WorldRect());
    return shown;
}

void CharacterHUDBase::StayInSight() {
    const Rect shown = ShownRect();
    const float width = static_cast<float>(Screen::Width());
    // Half over an edge, it comes in; a boss wholly off the screen leaves its bar there.
    Vec3 shift{};
    if (shown.Center().x > 0 && shown.Center().x < width)
        shift.x = std::max(-shown.min.x, 0.0F) - std::max(shown.Max().x - width, 0.0F);
    const std::optional<Rect> panels = Quest::QuestPanelViewList::CoveredRect();
    if (panels && Rect{shown.min + Vec2(shift), shown.size}.Overlaps(*panels))
        shift.y = panels->min.y - shown.Max().y;
    if (shift != Vec3())
        GetTransform().SetPosition(GetTransform().Position() + shift);
}

} // namespace Tavrel::ArcadeWorld::CharacterHUD
