/*
 * Turns a held pointer into a direction and a strength for the target and the class's own hooks. A
 * press puts the base under the pointer, Update reads the deflection from it while the pointer is
 * held, and a release reports the end and returns the base to rest. Positions are compared in
 * viewport units, so the scale factors must be set before a pointer is read.
 */
#include "characters/player/panel_joypad.h"

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/define_component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace Tavrel::ArcadeWorld::ForCharacter::Playable {

DEFINE_COMPONENT(PanelJoypad, _interactable, _visibleType, _conditionRadius, _limitRadius, _group, _viewport,
                 _defaultRoot, _frame, _pad)

void PanelJoypad::Init() {
    ReturnToRest();
    Calc_Factor();
    OnInit();
}

void PanelJoypad::Release() {
    // Drops a touch under way without telling the target or moving the base.
    _beginInput = false;
    _xFactor = _yFactor = 0;
    _beginPoint = {};
}

void PanelJoypad::Calc_Factor() {
    if (!_viewport)
        return;
    // A viewport 1920 wide on a screen of 960 gives 2, so a pointer at 300 lies at 600.
    _xFactor = _viewport->Width() / static_cast<float>(Screen::Width());
    _yFactor = _viewport->Height() / static_cast<float>(Screen::Height());
}

void PanelJoypad::SetVisibleType(JoypadVisibleType type) {
    _visibleType = type;
    // Unknown is stored, but the present alpha stays.
    if (type == JoypadVisibleType::Unknown)
        return;
    const bool shown =
        type == JoypadVisibleType::Visible_Always || (type == JoypadVisibleType::Visible_Activated && _beginInput);
    SetAlpha(shown ? 1 : 0);
}

float PanelJoypad::Alpha() const {
    return _group ? _group->Alpha() : 0;
}

void PanelJoypad::SetAlpha(float alpha) {
    if (_group)
        _group->SetAlpha(alpha);
}

void PanelJoypad::OnPointerDown(const PointerEvent& /*eventData*/) {
    if (_interactable)
        BeginInput();
}

void PanelJoypad::OnPointerUp(const PointerEvent& /*eventData*/) {
    if (_interactable)
        FinishInput();
}

void PanelJoypad::Update() {
    if (!_beginInput)
        return;
    // Once input is switched off, OnPointerUp ignores the release, so the touch has to be ended
    // here.
    if (!_interactable)
        FinishInput();
    else if (Input::IsPointerHeld())
        DragInput();
}

void PanelJoypad::Validate() const {
    if (!_viewport || !_defaultRoot || !_frame || !_pad || _limitRadius <= 0)
        ReportProblem("needs a viewport, a rest position, a base, a knob and a limit above 0");
}

void PanelJoypad::BeginInput() {
    if (_target)
        _target->BeginControl();
    OnBeginInput();
    if (_visibleType != JoypadVisibleType::Invisible)
        SetAlpha(1);
    _beginInput = true;
    _beginPoint = Input::PointerPosition();

    // The window may have been resized since the last touch.
    Calc_Factor();
    if (_frame)
        _frame->SetAnchoredPosition(PointerInViewport());
    // The base now lies under the pointer, so the knob starts at its centre.
    MoveKnob({});
}

void PanelJoypad::DragInput() {
    const auto [offset, radian, factor] = CurrentDeflection();
    const float distance = glm::length(offset);
    // Inside this radius the touch counts as no movement, and the target is told so on every held
    // frame, though control goes on.
    if (distance < _conditionRadius) {
        if (_target)
            _target->FinishMoveFactor();
        OnFinishMoveFactor(radian, factor);
    } else {
        if (_target)
            _target->UpdateMoveFactor(radian, factor);
        OnUpdateMoveFactor(radian, factor);
    }
    // The knob stops at the limit and keeps its direction: with a limit of 100, an offset of (300,
    // 400) is 500 long and becomes (60, 80).
    MoveKnob(distance > _limitRadius ? offset * (_limitRadius / distance) : offset);
}

void PanelJoypad::FinishInput() {
    if (_visibleType != JoypadVisibleType::Visible_Always)
        SetAlpha(0);
    if (_target) {
        _target->FinishMoveFactor();
        _target->FinishControl();
    }
    // Read before ReturnToRest, which moves the base that the offset is measured from.
    const Deflection last = CurrentDeflection();
    OnFinishMoveFactor(last.radian, last.factor);
    _beginInput = false;
    ReturnToRest();
}

PanelJoypad::Deflection PanelJoypad::CurrentDeflection() const {
    const Vec2 offset = _frame ? PointerInViewport() - _frame->AnchoredPosition() : Vec2();
    // With x given first, the angle is 0 along positive y and grows towards positive x, a quarter
    // turn being pi/2. The strength is the share of the limit, at most 1: 50 of 100 gives 0.5. The
    // limit must be above 0, as Validate demands.
    return {offset, std::atan2(offset.x, offset.y), Clamp01(glm::length(offset) / _limitRadius)};
}

Vec2 PanelJoypad::PointerInViewport() const {
    return Input::PointerPosition() * Vec2(_xFactor, _yFactor);
}

void PanelJoypad::MoveKnob(Vec2 offset) {
    if (_pad)
        _pad->SetAnchoredPosition(offset);
}

void PanelJoypad::ReturnToRest() {
    if (_frame && _defaultRoot)
        _frame->SetPosition(_defaultRoot->Position());
    MoveKnob({});
}

} // namespace Tavrel::ArcadeWorld::ForCharacter::Playable
