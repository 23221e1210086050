#pragma once

#include "engine/ui/graphic.h"
#include "foundation/namespaces.h"

namespace Engine {
class ParticleSystem;
class QuadRenderer;
struct Particle;
} // namespace Engine

namespace Halvora::UI::Util {

// Draws the particle system on its object as a widget, so that it is sorted, masked and faded with the rest of its
// screen. The system's lengths are then canvas units; the shapes Disc, Cone and Box suit a flat screen.
class UIParticle final : public Graphic {
    DECLARE_COMPONENT(UIParticle, Graphic)

public:
    static constexpr float HALF_PI = 1.5707964F;

    bool WithChildren() const { return withChildren; }
    ParticleSystem* Particle() const { return particle; }
    // A system is its own renderer.
    QuadRenderer* ParticleRenderer() const;

    void Replay();

    void Awake() override;
    void Update() override;
    void Validate() const override;

protected:
    void PopulateMesh(UiMesh& mesh, const Rect& rect) override;

private:
    Mat4 SimulationToLocal() const;
    void AddParticle(UiMesh& mesh, const Engine::Particle& shown, Vec2 center, float scale) const;

    bool withChildren = true;

    Ref<ParticleSystem> particle;
};

} // namespace Halvora::UI::Util
