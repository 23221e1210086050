#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Engine {
class Camera;
class ClipPlayer;
class Image;
class RectTransform;
class Text;
struct Sprite;
} // namespace Engine

namespace Halvora::UI {

class CurrencyEffector;

// The half of a currency counter that does not depend on the type of its amount: its widgets, its fly-in effect and the
// bounce and haptic pulse of each arrival.
class CurrencyDisplay : public Component {
    DECLARE_COMPONENT(CurrencyDisplay, Component)

public:
    bool UseAbsorbFx() const { return _useAbsorbFx; }
    void SetUseAbsorbFx(bool useAbsorbFx) { _useAbsorbFx = useAbsorbFx; }

    // Set the spread point just before the change that it belongs to.
    void SetSpreadPoint_FromUI(Vec3 worldPosition);
    void SetAbsorbPoint_FromUI(Vec3 worldPosition);
    void SetSpreadPoint_FromWorld(Vec3 worldPos, const Camera& worldCamera, const RectTransform& uiCanvasRect);
    void SetIcon(const Asset<Sprite>& icon);
    // The look of the flying icons, in place of the counter's own icon.
    void SetFxInfo(const Asset<Sprite>& icon, Vec2 size);
    void ClearFxInfo() { SetFxInfo(nullptr, {0, 0}); }

    void Awake() final;
    void Start() final { _Start(); }

protected:
    static constexpr float MIN_COUNT_UP_SECONDS = 0.25F;

    virtual float Interval_Anim() const { return 0.1F; }
    virtual float Interval_Haptic() const { return 0.1F; }
    virtual void _Awake() {}
    // Hooks that the component's own OnDestroy, OnEnable and OnDisable call: no overrides of those.
    // NOLINTBEGIN(bugprone-virtual-near-miss)
    virtual void _OnDestroy() = 0;
    virtual void _OnEnable() {}
    virtual void _OnDisable() {}
    // NOLINTEND(bugprone-virtual-near-miss)
    virtual void _Start() = 0;
    virtual void _OnAbsorbParticle() = 0;
    virtual void PlayIconAnim();
    virtual void PlayHaptic() = 0;

    void OnAbsorbParticle();
    void ShowText(std::string_view text);
    void StopEffects();
    void StopListening();
    // Flies this many icons in and ends as the first arrives. The count-up should last until the last one does.
    Routine Co_FlyIn(int particleCount, float* countUpSeconds);

    bool _useAbsorbFx = true;
    int _minFxMaxCountPerObtain = 1;
    int _maxFxMaxCountPerObtain = 30;
    float _fxCountPerValue = 0.8F;
    Ref<CurrencyEffector> _fx;
    Ref<Image> _icon;
    Ref<ClipPlayer> _iconAnim;
    Ref<Text> _valueTMP;

private:
    float _lastAnimAt = 0;
    float _lastHapticAt = 0;
    Asset<Sprite> _fxIcon;
    Vec2 _fxSize{0};
};

} // namespace Halvora::UI
