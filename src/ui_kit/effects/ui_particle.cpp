/*
 * Awake takes over the object's particle system, Update steps it and requests a new mesh, and
 * PopulateMesh turns each live particle into a textured quad in the widget's space.
 */
#include "ui_kit/effects/ui_particle.h"

#include "engine/core/time.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/define_component.h"
#include "engine/ui/canvas.h"

namespace Halvora::UI::Util {

DEFINE_COMPONENT(UIParticle, withChildren, Replay)

QuadRenderer* UIParticle::ParticleRenderer() const {
    return particle.Get();
}

void UIParticle::Replay() {
    if (!particle)
        return;
    // A step of no length with the restart flag set takes the system back to its beginning before
    // it plays.
    particle->Simulate(0, withChildren, true);
    particle->Play(withChildren);
}

void UIParticle::Awake() {
    particle = GetComponent<ParticleSystem>();
    // The particles are shown through this widget's mesh, so the system's own drawing is turned
    // off.
    if (particle)
        particle->drawn = false;
}

void UIParticle::Update() {
    if (particle)
        particle->Simulate(particle->useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime(), withChildren,
                           false);
    // Particles move each frame, so the mesh cannot be kept.
    SetVerticesDirty();
}

void UIParticle::Validate() const {
    // Looks the component up afresh, because the field is filled only in Awake.
    if (!GetComponent<ParticleSystem>())
        ReportProblem("its object has no particle system");
}

void UIParticle::PopulateMesh(UiMesh& mesh, const Rect& /*rect*/) {
    if (!particle || !IsActiveAndEnabled())
        return;
    const Mat4 toLocal = SimulationToLocal();
    const auto* canvas = GetGameObject().GetComponentInParent<Canvas>();
    // In Shape mode positions are divided by the canvas scale: at a factor of 2 they move to half
    // the distance.
    const float spread = particle->scalingMode == ScalingMode::Shape && canvas ? 1 / canvas->ScaleFactor() : 1;
    // Outside local space the system has already scaled the sizes by the hierarchy, as the canvas is about to do.
    const float scale = particle->scalingMode == ScalingMode::Hierarchy ? glm::length(toLocal[0]) : 1;

    mesh.SetTexture(particle->sprite ? particle->sprite->texture.get() : nullptr);
    for (const Engine::Particle& shown : particle->Particles())
        AddParticle(mesh, shown, Vec2(toLocal * Vec4(shown.position, 1)) * spread, scale);
}

Mat4 UIParticle::SimulationToLocal() const {
    const bool isCustom = particle->space == SimulationSpace::Custom && particle->customSpace;
    const Mat4& toWorld = GetTransform().WorldMatrix();
    // A custom space without a transform counts as local. An object scaled to zero has no inverse,
    // so it too gets the identity.
    if ((!isCustom && particle->space != SimulationSpace::World) || glm::determinant(toWorld) == 0)
        return Mat4(1);
    return isCustom ? glm::inverse(toWorld) * particle->customSpace->WorldMatrix() : glm::inverse(toWorld);
}

void UIParticle::AddParticle(UiMesh& mesh, const Engine::Particle& shown, Vec2 center, float scale) const {
    const Vec2 half = particle->CurrentSize(shown) * (scale * 0.5F);
    // Negated, so a positive rotation turns the quad clockwise.
    const float angle = -shown.rotation * DEG_TO_RAD;
    const Vec2 right = half * Vec2(std::cos(angle), std::sin(angle));
    const Vec2 up = half * Vec2(std::cos(angle + HALF_PI), std::sin(angle + HALF_PI));
    const Rect frame = particle->sheet.FrameAt(shown.LifeShare());
    const Pixel color = Pixel::From(particle->CurrentColor(shown));
    // Unrotated, the corners run clockwise from the bottom left, with the sheet frame's corners in
    // step.
    mesh.AddQuad({{{{center - right - up, 0}, frame.min, color},
                   {{center - right + up, 0}, {frame.min.x, frame.Max().y}, color},
                   {{center + right + up, 0}, frame.Max(), color},
                   {{center + right - up, 0}, {frame.Max().x, frame.min.y}, color}}});
}

} // namespace Halvora::UI::Util
