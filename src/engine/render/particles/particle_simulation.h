#pragma once

#include "engine/core/random.h"
#include "engine/render/particles/particle_settings.h"

#include <span>

namespace Engine {

// Its place and velocity are in its system's simulation space.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    float remainingLifetime = 0.0f;
    float startLifetime = 0.0f;
    float startSize = 0.0f;
    float rotation = 0.0f;
    float spin = 0.0f;
    Color startColor;

    float LifeShare() const { return 1.0f - remainingLifetime / startLifetime; }
};

// Where an emitter is, as seen from the space that its particles live in.
struct EmitterPose {
    Mat4 matrix{1.0f};
    Vec3 shapeScale = VEC_ONE;
    Vec3 down = -VEC_UP;
    float scale = 1.0f; // of sizes and of gravity
};

// The births, flight and deaths of one effect's particles. It draws from a random stream of its own.
class ParticleSimulation {
public:
    explicit ParticleSimulation(const ParticleSettings& settings) : _settings(settings) {}

    void Restart(std::uint64_t seed);
    void StopEmitting() { _emitting = false; }
    void Clear() { _particles.clear(); }
    // The emitter has moved evenly from `from` to its present pose meanwhile. However long the time, only its last
    // stretch, from which particles can still be alive, is stepped.
    void Advance(float seconds, Vec3 from, const EmitterPose& pose);

    bool IsEmitting() const { return _emitting; }
    // Whether it would still be emitting after so much more time.
    bool EmitsAfter(float seconds) const;
    std::span<const Particle> Particles() const { return _particles; }

private:
    void Move(Particle& particle, float seconds, const EmitterPose& pose) const;
    void Emit(float seconds, Vec3 from, const EmitterPose& pose);
    int BurstsWithin(double begin, double end) const;
    void Spawn(const EmitterPose& pose, Vec3 offset, float age);
    std::pair<Vec3, Vec3> PickPlaceAndDirection();
    float Pick(FloatRange range) { return _random.Range(range.min, range.max); }

    const ParticleSettings& _settings;
    std::vector<Particle> _particles;
    RandomStream _random;
    double _time = 0.0; // since the first round began; negative during the delay
    float _owed = 0.0f; // the share of a particle that the rates have earned
    bool _emitting = false;
};

} // namespace Engine
