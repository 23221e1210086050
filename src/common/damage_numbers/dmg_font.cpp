/*
 * Places a damage text on the canvas over the unit that was hit and keeps it there until its time
 * runs out. Show sets the text and stores the world point, ShowTask picks the offset, and
 * UpdatePosition turns both into a canvas position. LateUpdate repeats that each frame and, once
 * _hideTime has passed, hands the object back to its pool. OnEnable resets the clock, so a reused
 * number gets its full time.
 */
#include "common/damage_numbers/dmg_font.h"

#include "battle/battle_manager.h"
#include "characters/character_base.h"
#include "characters/player/player.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/define_component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "world/world_manager.h"

#include <algorithm>
#include <cmath>

namespace Tavrel::Common::DMGFontSpace {

namespace {

// In canvas units.
constexpr float PLAYER_LIFT = 10;
constexpr float JITTER = 10;

Vec3 CenterOf(const CharacterBase& unit) {
    return unit.TF_Center() ? unit.TF_Center()->Position() : unit.Position();
}

} // namespace

DEFINE_COMPONENT(DmgFont, _dmgFontType, _TXT_Dmg, _anim, _hideTime, _offsetX, _offsetY)

const int DmgFont::ANIM_HASH_LEFT = Animator::Hash("Left");
const int DmgFont::ANIM_HASH_RIGHT = Animator::Hash("Right");

void DmgFont::Show(CharacterBase& hitUnit, std::string_view text_DmgAmount, bool isCrit) {
    SetObjectActive(true);
    if (_TXT_Dmg)
        _TXT_Dmg->SetText(text_DmgAmount);
    _createdPos = CenterOf(hitUnit);
    _targetUnit = &hitUnit;
    // Must run before UpdatePosition, which reads the offset chosen here.
    ShowTask(hitUnit, text_DmgAmount, isCrit);
    UpdatePosition();
}

void DmgFont::ShowTask(CharacterBase& hitUnit, std::string_view /*text_DmgAmount*/, bool /*isCrit*/) {
    static RandomStream jitter;
    GetTransform().SetLocalScale(VEC_ONE);
    // Assigned afresh, so lift and jitter from an earlier use of this pooled object do not add up.
    _showOffset = {_offsetX, _offsetY};
    if (&hitUnit == BattleManager::Player())
        _showOffset.y += PLAYER_LIFT;
    _showOffset.x += jitter.Range(-JITTER, JITTER);
    _showOffset.y += jitter.Range(-JITTER, JITTER);
}

void DmgFont::UpdatePosition() {
    const Camera* camera = WorldManager::MainCamera();
    const auto* canvas = GetGameObject().GetComponentInParent<Canvas>();
    if (!camera || !canvas)
        return;
    const Vec3 point = IsFollowTarget && _targetUnit ? CenterOf(*_targetUnit) : _createdPos;
    // The division gives 0 to 1 across the screen; taking off 0.5 below puts the origin at the
    // canvas centre. A point at 75% of a canvas 1000 wide lands at x = 250.
    const Vec2 onScreen = Vec2(camera->WorldToScreenPoint(point)) / Vec2(camera->PixelWidth(), camera->PixelHeight());
    const Vec2 canvasSize = canvas->GetRectTransform().Size();
    Vec2 position = _showOffset + (onScreen - 0.5F) * canvasSize;
    // A number half over the screen's side comes in whole, wherever its animation takes the text and however it scales
    // it; a hit wholly off the screen stays there.
    if (_TXT_Dmg) {
        const Transform& text = _TXT_Dmg->GetTransform();
        const float shown = position.x + text.LocalPosition().x;
        const float half = _TXT_Dmg->PreferredWidth() * 0.5F * std::abs(text.LocalScale().x);
        const float room = canvasSize.x * 0.5F - half;
        // With a canvas 1000 wide and a half width of 60, room is 440: text at 480 is moved back
        // by 40, text at 520 is left alone. Testing room first also keeps the bounds of clamp in
        // order when the text is wider than the canvas.
        if (room > 0 && std::abs(shown) < canvasSize.x * 0.5F)
            position.x += std::clamp(shown, -room, room) - shown;
    }
    GetTransform().SetLocalPosition({position, 0});
}

void DmgFont::PlayAnim(int AnimHash) {
    if (_anim)
        _anim->Play(AnimHash);
}

void DmgFont::LateUpdate() {
    _pastTime += Time::DeltaTime();
    if (_pastTime <= _hideTime)
        UpdatePosition();
    else if (OwnPool())
        OwnPool()->Return(this);
}

void DmgFont::Validate() const {
    if (!_TXT_Dmg)
        ReportProblem("_TXT_Dmg is not set");
}

} // namespace Tavrel::Common::DMGFontSpace
