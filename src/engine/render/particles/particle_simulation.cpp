/*
 * Runs a particle effect by cutting the elapsed time into short steps. Each step moves the living
 * particles, lets Emit add new ones, then removes those whose life has run out. The clock, the
 * fraction of a birth still owed and the random stream carry over from step to step, and Restart
 * resets them all.
 */
#include "engine/render/particles/particle_simulation.h"

#include <utility>

namespace Engine {
namespace {

constexpr float MAX_STEP = 1.0f / 30.0f;
// Keeps the round that BurstsWithin divides by above zero.
constexpr float MIN_DURATION = 0.01f;
// An emitter that moves faster than this was put somewhere else, and leaves no trail.
constexpr float TELEPORT_SPEED = 150.0f;

} // namespace

void ParticleSimulation::Restart(std::uint64_t seed) {
    _particles.clear();
    _random = RandomStream(seed);
    // A delay of 2 starts the clock at -2, and Emit ignores the part of a step before 0.
    _time = -_settings.delay;
    _owed = 0.0f;
    _emitting = true;
}

// Once emission has stopped, the flag keeps it stopped until Restart.
bool ParticleSimulation::EmitsAfter(float seconds) const {
    return _emitting && (_settings.loop || _time + seconds < std::max(_settings.duration, MIN_DURATION));
}

void ParticleSimulation::Advance(float seconds, Vec3 from, const EmitterPose& pose) {
    const Vec3 to = pose.matrix[3];
    // In a step of 1/60 s the limit is 2.5 units. Beyond it the path shrinks to a point, so
    // distance earns no births.
    if (glm::distance(from, to) > TELEPORT_SPEED * seconds)
        from = to;
    const float longestLife = std::max(_settings.lifetime.max, 0.0f) + MAX_STEP;
    // Particles born earlier than this would be dead by the end, so that time is only added to the
    // clock. The start of the path moves up to where the emitter was by then.
    if (seconds > longestLife) {
        _particles.clear();
        _time += seconds - longestLife;
        from = LerpUnclamped(to, from, longestLife / seconds);
        seconds = longestLife;
    }

    const int steps = static_cast<int>(std::ceil(seconds / MAX_STEP));
    EmitterPose stepPose = pose;
    for (int done = 0; done < steps; ++done) {
        const float step = seconds / static_cast<float>(steps);
        // The start moves along too, so with three steps the shares are 1/3, 1/2 and 1, and the
        // last lands on the target.
        const Vec3 reached = LerpUnclamped(from, to, 1.0f / static_cast<float>(steps - done));
        stepPose.matrix[3] = Vec4(reached, 1.0f);
        // Comes before Emit because Spawn moves each newborn by its own age; the other order would
        // move it twice.
        for (Particle& particle : _particles)
            Move(particle, step, stepPose);
        Emit(step, std::exchange(from, reached), stepPose);
        std::erase_if(_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0.0f; });
    }
}

void ParticleSimulation::Move(Particle& particle, float seconds, const EmitterPose& pose) const {
    particle.remainingLifetime -= seconds;
    particle.rotation += particle.spin * seconds;
    particle.velocity += pose.down * (_settings.gravity * pose.scale * seconds);
    // Dividing cannot reverse the velocity, however large the drag or the step.
    particle.velocity /= 1.0f + std::max(_settings.drag, 0.0f) * seconds;
    particle.position += (particle.velocity + _settings.drift * pose.scale) * seconds;
    if (_settings.orbit == 0.0f)
        return;
    const Vec3 center = pose.matrix[3];
    const Quat turn = AngleAxis(_settings.orbit * seconds, Vec3(pose.matrix[1]));
    particle.position = center + turn * (particle.position - center);
    // The velocity turns as well, or the particle would keep its old heading while circling.
    particle.velocity = turn * particle.velocity;
}

void ParticleSimulation::Emit(float seconds, Vec3 from, const EmitterPose& pose) {
    const double begin = std::max(_time, 0.0);
    const double lastMoment = _settings.loop ? _time + seconds : std::max(_settings.duration, MIN_DURATION);
    const double end = std::min(_time + seconds, lastMoment);
    // EmitsAfter must see the clock before it advances. With a duration of 1 and a step from 0.98
    // to 1.01, this step still emits up to 1 and the next does not.
    const bool wasEmitting = std::exchange(_emitting, EmitsAfter(seconds));
    _time += seconds;
    if (!wasEmitting || end <= begin)
        return;

    for (int count = std::min(BurstsWithin(begin, end), _settings.maxParticles); count > 0; --count)
        Spawn(pose, VEC_ZERO, 0.0f);

    // Steady births are spread over the step, and along the way that the emitter came.
    const Vec3 wayBack = from - Vec3(pose.matrix[3]);
    const float earned =
        _settings.rate * static_cast<float>(end - begin) + _settings.rateOverDistance * glm::length(wayBack);
    // At 45 a second, a step of 1/30 s earns 1.5: one particle is born a third of the step ago and
    // 0.5 is carried over. Less than 1 is ever left owing, so a step that earns nothing does not
    // reach the division.
    for (_owed = std::min(_owed + earned, static_cast<float>(_settings.maxParticles)); _owed >= 1.0f; --_owed) {
        const float ago = Clamp01((_owed - 1.0f) / earned);
        Spawn(pose, wayBack * ago, seconds * ago);
    }
}

int ParticleSimulation::BurstsWithin(double begin, double end) const {
    const double round = std::max(_settings.duration, MIN_DURATION);
    // Counts the moments at, at + round and so on that fall from begin up to, but not including,
    // end. A burst on the border of two steps therefore fires once, in the later one.
    const auto timesDue = [&](double at) {
        return static_cast<int>(std::ceil((end - at) / round) - std::ceil((begin - at) / round));
    };
    int count = _settings.burst * timesDue(0.0);
    // A time beyond the round is skipped, as the count would otherwise include it one round early.
    for (const ParticleBurst& burst : _settings.bursts)
        count += burst.time < round ? burst.count * timesDue(burst.time) : 0;
    return count;
}

void ParticleSimulation::Spawn(const EmitterPose& pose, Vec3 offset, float age) {
    if (std::ssize(_particles) >= _settings.maxParticles)
        return;
    const auto [place, direction] = PickPlaceAndDirection();
    Particle& particle = _particles.emplace_back();
    particle.position = Vec3(pose.matrix * Vec4(place * pose.shapeScale, 1.0f)) + offset;
    // The zero leaves the emitter's position out of the velocity.
    particle.velocity = pose.matrix * Vec4(direction * Pick(_settings.speed), 0.0f);
    particle.remainingLifetime = particle.startLifetime = Pick(_settings.lifetime);
    particle.startSize = Pick(_settings.size) * pose.scale;
    particle.rotation = Pick(_settings.rotation);
    particle.spin = Pick(_settings.spin);
    particle.startColor = Lerp(_settings.color, _settings.color2.value_or(_settings.color), _random.Value());
    // Brings a particle born during the step up to its end, which also uses up that much of its
    // life.
    Move(particle, age, pose);
}

std::pair<Vec3, Vec3> ParticleSimulation::PickPlaceAndDirection() {
    const auto outward = [&](Vec3 inside) {
        return std::pair((_settings.onEdge ? Normalized(inside) : inside) * _settings.radius, Normalized(inside));
    };
    // Both are drawn whatever the shape, so all the round shapes take the same numbers from the
    // stream.
    const Vec3 ball = _random.InsideUnitSphere();
    const Vec2 disc = _random.InsideUnitCircle();
    switch (_settings.shape) {
    case EmitterShape::Sphere:
        return outward(ball);
    case EmitterShape::Hemisphere:
        return outward({ball.x, std::abs(ball.y), ball.z});
    case EmitterShape::Circle:
        return outward({disc.x, 0.0f, disc.y});
    case EmitterShape::Disc:
        return outward({disc, 0.0f});
    case EmitterShape::Cone: {
        const Quat aim = LookRotation(_settings.direction);
        const auto [place, aside] = outward({disc, 0.0f});
        // The tilt grows from the centre to the rim: halfway out, an angle of 20 gives 10 degrees.
        // On the edge it is the full angle.
        const float tilt = _settings.angle * DEG_TO_RAD * (_settings.onEdge ? 1.0f : glm::length(disc));
        return {aim * place, aim * (aside * std::sin(tilt) + VEC_FORWARD * std::cos(tilt))};
    }
    case EmitterShape::Box:
        break;
    }
    const Vec3 share{_random.Value(), _random.Value(), _random.Value()};
    return {(share - 0.5f) * _settings.box, Normalized(_settings.direction)};
}

} // namespace Engine
