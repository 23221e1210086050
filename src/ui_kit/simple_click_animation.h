#pragma once

#include "engine/core/curve.h"
#include "ui_kit/ui_base.h"

#include <boost/describe/enum.hpp>

namespace Halvora::UIv2 {

// Swells its object once and lets it settle, each time a button that is wired to OnClickButton is clicked.
class SimpleClickAnimation final : public Component {
    DECLARE_COMPONENT(SimpleClickAnimation, Component)

public:
    enum class EAnimationStyle { Bounce };
    BOOST_DESCRIBE_NESTED_ENUM(EAnimationStyle, Bounce)

    static constexpr CurveKey BasicCurve[] = {{0, 1, 1.485121F, 1.485121F},
                                              {0.2984212F, 1.200003F, 0.01557483F, 0.01557483F},
                                              {1, 1, -0.5665656F, -0.5665656F}};

    void OnClickButton(Button* button);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Co_PlayBounce();

    EAnimationStyle _style = EAnimationStyle::Bounce;
    float _duration = 0.25F;
    AnimationCurve _curve{{std::begin(BasicCurve), std::end(BasicCurve)}};

    RoutineHandle _coPlayAnimation;
    Vec3 _orgScale = VEC_ZERO;
};

} // namespace Halvora::UIv2
