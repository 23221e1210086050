#pragma once

#include "engine/render/particles/particle_simulation.h"
#include "engine/render/quad_renderer.h"

namespace Engine {

// Emits and draws particles; its fields in data are those of QuadRenderer and ParticleSettings and the ones below. A
// frame only adds to the time that it owes: particles move when they are drawn or read, so an effect out of sight costs
// next to nothing, and whether the game is drawn never changes its course.
class ParticleSystem : public QuadRenderer, public ParticleSettings {
    DECLARE_COMPONENT(ParticleSystem, QuadRenderer)

public:
    bool playOnEnable = true; // from the beginning, so a pooled effect needs no resetting
    bool useUnscaledTime = false;
    float simulationSpeed = 1.0f;
    bool drawn = true; // off when something else draws its particles
    Ref<Transform> customSpace;

    // Goes on after a pause, and starts again once emitting is over.
    void Play(bool withChildren = true);
    // Living particles play out.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Advances by hand and leaves the system paused.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    bool IsEmitting() const { return _simulation.EmitsAfter(_owedSeconds); }
    // Holds until the system is next used.
    std::span<const Particle> Particles();
    Color CurrentColor(const Particle& particle) const;
    Vec2 CurrentSize(const Particle& particle) const;

    bool IsInSight(const View& view) const override;
    void Draw(TriangleBatch& batch, const View& view) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Validate() const override;

private:
    template <class Visit>
    void ForEachSystem(bool withChildren, Visit visit);
    void Restart();
    void CatchUp();
    Vec3 Scale() const;
    Mat4 EmitterToWorld() const;
    Mat4 SimulationToWorld() const;
    EmitterPose CurrentPose() const;

    ParticleSimulation _simulation{*this};
    float _owedSeconds = 0.0f;
    std::optional<Vec3> _lastPlace; // in simulation space, when the owed time began
    bool _paused = false;
    bool _idle = true; // nothing lives and nothing will be born
};

} // namespace Engine
