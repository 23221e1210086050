#pragma once

#include "characters/unit_fwd.h"
#include "engine/scene/component.h"

namespace Engine {
class RadialMask;
class SphereCollider;
} // namespace Engine

namespace Tavrel::ArcadeWorld::Battle {

// A circle of light that gives drained land its colour back: a lit torch, or the lamp that the hero carries. Its radius
// eases toward a target. A source light heals the hero on entry and counts on the hero's lamp while the hero is inside.
// Its object is active exactly between Init and Release.
class PurifyLight : public Component {
    DECLARE_COMPONENT(PurifyLight, Component)

public:
    static constexpr float OWN_RADIUS = -1;

    void Init(float radius = OWN_RADIUS);
    void Release();
    bool IsEnable() const { return _isEnable; }
    void SetIsEnable(bool enable);

    // The target; 0, and not to be set, without a mask.
    float Radius() const { return _lampLightMask ? _maxRadius : 0; }
    void SetRadius(float radius);
    void SetRadius_Immediately(float radius);
    float CurRadius() const { return _curRadius; }
    void SetCurRadius(float radius) { _curRadius = radius; }
    void SetCurRadiusToZero() { _curRadius = 0; }
    void UpdateRealLightRadius();

    int SourceLightEnterCount() const { return _sourceLightEnterCount; }
    void SetSourceLightEnterCount(int count) { _sourceLightEnterCount = std::max(count, 0); }
    bool IsInSourceLight() const { return _sourceLightEnterCount > 0; }

    void Update() override { UpdateRealLightRadius(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Validate() const override;

private:
    Player* Visitor(const Collider& other) const;

    Ref<SphereCollider> _col;
    Ref<RadialMask> _lampLightMask;
    float _maxRadius = 2;
    bool _isSourceLight = true;
    bool _isEnable = true;
    bool _enable_AutoDecreasing = false;
    bool _enable_SkipExpendAnim = false;
    bool _enable_EnemyBurning = true;
    bool _enable_StartWithZeroRadius = false;

    float _curRadius = 0;
    int _sourceLightEnterCount = 0;
    bool _isInit = false;
};

} // namespace Tavrel::ArcadeWorld::Battle

namespace Tavrel {
using ArcadeWorld::Battle::PurifyLight;
} // namespace Tavrel
