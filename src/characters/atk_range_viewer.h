/*
 * Declares the range circle's controls, where showing and hiding both come down to a fade toward a
 * target alpha, and only the immediate hide skips it.
 */
#pragma once

#include "foundation/behaviour_base.h"

namespace Engine {
class SpriteRenderer;
}

namespace Tavrel::ArcadeWorld::ForCharacter {

// The circle on the ground that shows a unit's attack radius. It fades in and out.
class AtkRangeViewer : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(AtkRangeViewer, Halvora::Util::BehaviourBase)

public:
    static constexpr float RANGESPRITE_MAX_ALPHA = 0.5F;

    // Starts hidden without a fade, whatever state the template was saved in.
    void Init() { HideRange_Immediately(); }

    bool Visible() const;
    void SetVisible(bool visible) { visible ? ShowRange() : HideRange(); }
    float Range() const;
    void SetRange(float radius);

    void ShowRange() { StartFade(RANGESPRITE_MAX_ALPHA); }
    void HideRange() { StartFade(0); }
    void HideRange_Immediately();

    void Validate() const override;

private:
    void StartFade(float targetAlpha);
    Routine Co_Fade(float targetAlpha);
    // Both are needed: the object is switched on and scaled, while the sprite carries the alpha.
    bool HasCircle() const { return _go_Range && _rangeSprite; }

    Ref<GameObject> _go_Range;
    Ref<SpriteRenderer> _rangeSprite;
    bool _isShowImmediately = false;
    // The running fade, kept so that the next fade or an immediate hide can stop it.
    RoutineHandle _curAlphaCo;
};

} // namespace Tavrel::ArcadeWorld::ForCharacter

namespace Tavrel {
using ArcadeWorld::ForCharacter::AtkRangeViewer;
} // namespace Tavrel
