/*
 * Keeps a light's mask and its trigger sphere at one radius, which moves toward a target on every
 * update. Init registers the mask with RadialMaskRegistry and Release takes it out again. A source
 * light's sphere also tells the hero when he enters and leaves.
 */
#include "characters/purifying/purify_light.h"

#include "characters/player/player.h"
#include "characters/purifying/radial_mask_registry.h"
#include "common/time/time_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/define_component.h"

namespace Tavrel::ArcadeWorld::Battle {

DEFINE_COMPONENT(PurifyLight, _col, _lampLightMask, _maxRadius, _isSourceLight, _isEnable, _enable_AutoDecreasing,
                 _enable_SkipExpendAnim, _enable_EnemyBurning, _enable_StartWithZeroRadius)

void PurifyLight::Init(float radius) {
    if (_isInit)
        return;
    if (radius != OWN_RADIUS)
        _maxRadius = radius;
    // The radius is worked out before the mask is registered, so that the registry does not pick
    // up a stale one.
    _curRadius = _enable_StartWithZeroRadius ? 0 : _maxRadius;
    UpdateRealLightRadius();
    if (_lampLightMask)
        RadialMaskRegistry::AddMaskObject(_lampLightMask);
    // Raised before the object is activated, since Visitor finds nobody while it is down.
    _isInit = true;
    SetObjectActive(true);
}

void PurifyLight::Release() {
    // The exchange lets only the first Release after an Init remove the mask.
    if (std::exchange(_isInit, false) && _lampLightMask)
        RadialMaskRegistry::RemoveMaskObject(_lampLightMask);
    SetObjectActive(false);
}

void PurifyLight::SetIsEnable(bool enable) {
    _isEnable = enable;
    if (enable)
        Init();
    else
        Release();
}

void PurifyLight::SetRadius(float radius) {
    if (!_lampLightMask)
        return;
    _maxRadius = radius;
    if (_enable_SkipExpendAnim)
        UpdateRealLightRadius();
}

void PurifyLight::SetRadius_Immediately(float radius) {
    SetRadius(radius);
    _curRadius = radius;
    UpdateRealLightRadius();
}

void PurifyLight::UpdateRealLightRadius() {
    constexpr float EASING_SPEED = 4;
    // An auto-decreasing light shrinks toward 0 unless it counts at least one source light around
    // it. At 4 units a second, a radius of 2 takes half a second to open or close.
    const float target = _enable_AutoDecreasing && !IsInSourceLight() ? 0 : _maxRadius;
    _curRadius =
        _enable_SkipExpendAnim ? target : MoveTowards(_curRadius, target, TimeManager::deltaTime() * EASING_SPEED);
    if (_lampLightMask)
        _lampLightMask->radius = _curRadius;
    if (_col && _col->Radius() != _curRadius)
        _col->SetRadius(_curRadius);
}

void PurifyLight::OnTriggerEnter(Collider& other) {
    if (Player* hero = Visitor(other))
        hero->EnterSourceLight();
}

void PurifyLight::OnTriggerExit(Collider& other) {
    if (Player* hero = Visitor(other))
        hero->ExitSourceLight();
}

void PurifyLight::Validate() const {
    if (!_lampLightMask || (_isSourceLight && !_col))
        ReportProblem("needs a mask and, as a source light, a trigger sphere");
}

// Null for colliders without a Player, and for every collider while the light is not a source or
// not initialised.
Player* PurifyLight::Visitor(const Collider& other) const {
    return _isInit && _isSourceLight ? other.GetComponent<Player>() : nullptr;
}

} // namespace Tavrel::ArcadeWorld::Battle
