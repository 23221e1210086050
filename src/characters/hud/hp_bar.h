#pragma once

#include "common/time/game_timer.h"
#include "foundation/behaviour_base.h"

namespace Engine {
class Image;
}
namespace Quindle::Common::UI {
class ProgressView;
}

namespace Tavrel::Battle::UI {

// A bar of hit points that drops at once, over a damage gauge that trails after it. It hides itself after a while.
class HpBar final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(HpBar, Halvora::Util::BehaviourBase)

public:
    static constexpr float DAMAGE_GAUGE_MOVE_DURATION = 0.35F;

    Event<> OnHide;

    bool IsBurning() const { return _isBurning; }
    void SetIsBurning(bool burning);
    void SetHpRate(float rate);
    void UpdateHpRate(float remainRate);
    // Forgets the damage of whoever had the bar before.
    void ResetDamageGauge();

    // With a time of 0 or less, or an infinite one, the bar stays.
    void StartShow(float remainHpRate, float turnOffTime);
    // The listener is told once of each hiding, however often it has been given.
    template <class Owner>
    void StartShow(float remainHpRate, float turnOffTime, Owner* owner, void (Owner::*onHide)()) {
        StartShow(remainHpRate, turnOffTime);
        if (!OnHide.Has(owner, onHide))
            OnHide.Add(owner, onHide);
    }
    void RefreshTurnOffTime(float turnOffTime);
    void Hide();

    void Start() override;
    void Update() override;
    bool IsComplete() const;
    void Validate() const override;

private:
    Routine Co_MoveDamageGauge(float target);

    Ref<Quindle::Common::UI::ProgressView> _progressView;
    Ref<Quindle::Common::UI::ProgressView> _damageProgressView;
    Ref<Image> _icon_Burn;

    GameTimer _hideTimer;
    bool _isBurning = false;
    float _hpRate = 1;
    float _tempFactor = 1; // where the damage gauge last came to rest
    RoutineHandle _gaugeMoveCoroutine;
};

} // namespace Tavrel::Battle::UI

namespace Tavrel {
using Battle::UI::HpBar;
} // namespace Tavrel
