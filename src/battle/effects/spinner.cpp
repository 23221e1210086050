/*
 * Keeps its own angle and overwrites the whole rotation from it each frame.
 */
#include "battle/effects/spinner.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/define_component.h"

namespace Tavrel {

namespace {

constexpr float FULL_TURN = 360;

} // namespace

DEFINE_COMPONENT(Spinner, Speed)

void Spinner::OnEnable() {
    static RandomStream startAngles;
    m_angle = startAngles.Range(0.0F, FULL_TURN);
}

void Spinner::Update() {
    // At Speed 0.5 and a frame of 0.1 s it gains 18 degrees, so 350 wraps to 8.
    m_angle = Repeat(m_angle + Speed * FULL_TURN * Time::DeltaTime(), FULL_TURN);
    GetTransform().SetEulerAngles({0, -m_angle, 0});
}

} // namespace Tavrel
