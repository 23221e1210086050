#pragma once

#include "engine/core/gradient.h"
#include "ui_kit/ui_base.h"

namespace Engine {
class Animator;
}
namespace Quindle::Common::UI {
class ProgressView;
}

namespace Tavrel::ArcadeWorld::CaptureMonster {

class CaptureMonsterFieldView;

class CaptureMonsterUIView_Base : public UIBase {
    DECLARE_COMPONENT(CaptureMonsterUIView_Base, UIBase)

public:
    Ref<Image> IMG_Guage, IMG_UpArrow;
    Ref<Text> TMP_CaptureRateTitle;
};

// The gauge over a capture's ball. It eases toward the capture rate, shows the outcome and then destroys itself.
class CaptureMonsterUIView final : public CaptureMonsterUIView_Base {
    DECLARE_COMPONENT(CaptureMonsterUIView, CaptureMonsterUIView_Base)

public:
    void StartCapture(CaptureMonsterFieldView& fieldView);
    void SetRate(float rate) { _targetRate = std::min(rate, 1.0F); }
    void OnRateChanged(float rate) { SetRate(rate); }
    void OnSuccess();
    void OnFail() { Conclude("Fail"); }

    void LateUpdate() override;
    // Has every part that it needs. Its maker makes no copy of a template that does not.
    bool IsComplete() const;
    void Validate() const override;

private:
    void Conclude(std::string_view animState);
    void ShowRate();

    Ref<Animator> _anim;
    Gradient _rateGradient;
    Ref<Quindle::Common::UI::ProgressView> _progressView;

    float _curRate = 0;
    float _targetRate = 0;
    int _shownPercent = -1;
    Ref<CaptureMonsterFieldView> _hostFieldView;
};

} // namespace Tavrel::ArcadeWorld::CaptureMonster

namespace Tavrel {
using ArcadeWorld::CaptureMonster::CaptureMonsterUIView;
} // namespace Tavrel
