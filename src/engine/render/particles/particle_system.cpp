/*
 * Runs an effect on owed time: LateUpdate adds scaled seconds to a debt, and CatchUp pays it off
 * in one advance of the simulation when the particles are drawn, read, stopped or cleared. The
 * debt and `_lastPlace` are settled together, so the emitter's way in between is taken as a
 * straight line. `_paused` keeps frames from adding time, and `_idle` marks an effect that neither
 * counts time nor draws until it is restarted. The matrix helpers lead between emitter, simulation
 * and world space as `space` and `scalingMode` ask.
 */
#include "engine/render/particles/particle_system.h"

#include "engine/core/time.h"
#include "engine/render/view.h"
#include "engine/scene/define_component.h"

namespace Engine {
namespace {

// How far behind a moving emitter its particles are looked for.
constexpr float TRAIL_ALLOWANCE = 4.0f;
// Beyond this the owed time would lose its precision.
constexpr float MAX_OWED_SECONDS = 600.0f;

// Raised before each restart, so that successive starts get different seeds, whether of one system
// or of several.
std::uint64_t startCount = 0;

float MeanScale(Vec3 scale) {
    return (std::abs(scale.x) + std::abs(scale.y) + std::abs(scale.z)) / 3.0f;
}

float MeanScale(const Mat4& matrix) {
    return MeanScale(Vec3(glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])));
}

// The walk goes on below children that have no system, and a parent is visited before what lies
// under it.
template <class Visit>
void ForEachSystemBelow(const GameObject& object, Visit visit) {
    for (const GameObject* child : object.Children()) {
        if (auto* system = child->GetComponent<ParticleSystem>())
            visit(*system);
        ForEachSystemBelow(*child, visit);
    }
}

} // namespace

DEFINE_COMPONENT(ParticleSystem, playOnEnable, useUnscaledTime, simulationSpeed, drawn, customSpace, duration, delay,
                 loop, prewarm, maxParticles, burst, bursts, rate, rateOverDistance, shape, radius, onEdge, direction,
                 angle, box, lifetime, speed, size, aspect, rotation, spin, color, color2, gravity, drag, drift, orbit,
                 stretch, sizeOverLife, colorOverLife, sheet, space, scalingMode)

template <class Visit>
void ParticleSystem::ForEachSystem(bool withChildren, Visit visit) {
    visit(*this);
    if (withChildren)
        ForEachSystemBelow(GetGameObject(), visit);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        // A paused system merely goes on: the exchange clears the flag and the test ends there.
        // One that still emits is left alone.
        if (!std::exchange(system._paused, false) && !system.IsEmitting())
            system.Restart();
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        // The owed time passed while it was still emitting, so its births must happen before
        // emitting ends.
        system.CatchUp();
        system._simulation.StopEmitting();
        system._paused = false;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        // Births still owed belong to the time before the clearing and would otherwise show up
        // after it.
        system.CatchUp();
        system._simulation.Clear();
    });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForEachSystem(withChildren, [&](ParticleSystem& system) {
        if (restart)
            system.Restart();
        // Nothing moves yet: 2 seconds at a speed of 0.5 add 1 to the debt, on top of any
        // prewarming. Negative time counts as 0.
        system._owedSeconds =
            std::min(system._owedSeconds + std::max(seconds * system.simulationSpeed, 0.0f), MAX_OWED_SECONDS);
        // Set last, because Restart lifts the pause.
        system._paused = true;
    });
}

void ParticleSystem::Restart() {
    _simulation.Restart(++startCount);
    // With a delay of 1 and a longest life of 3, a prewarmed loop starts 4 seconds in debt, so the
    // delay is already over when it is first seen.
    _owedSeconds = loop && prewarm ? delay + lifetime.max : 0.0f;
    // Keeps a new run from spreading its births along the way from where the last one ended.
    _lastPlace.reset();
    _paused = false;
    _idle = false;
}

std::span<const Particle> ParticleSystem::Particles() {
    CatchUp();
    return _simulation.Particles();
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
    return particle.startColor * colorOverLife.Evaluate(particle.LifeShare());
}

Vec2 ParticleSystem::CurrentSize(const Particle& particle) const {
    return Vec2(1.0f, aspect) * (particle.startSize * sizeOverLife.Evaluate(particle.LifeShare()));
}

void ParticleSystem::CatchUp() {
    if (_owedSeconds <= 0.0f)
        return;
    const EmitterPose pose = CurrentPose();
    const Vec3 place = pose.matrix[3];
    // The debt is emptied as it is handed over, so a second call in the same frame returns early.
    // With no place noted, the emitter counts as having stood still.
    _simulation.Advance(std::exchange(_owedSeconds, 0.0f), _lastPlace.value_or(place), pose);
    _lastPlace = place;
    _idle = !_simulation.IsEmitting() && _simulation.Particles().empty();
}

Vec3 ParticleSystem::Scale() const {
    if (scalingMode == ScalingMode::Shape)
        return VEC_ONE;
    return scalingMode == ScalingMode::Local ? GetTransform().LocalScale() : GetTransform().WorldScale();
}

Mat4 ParticleSystem::EmitterToWorld() const {
    return ComposeMatrix(GetTransform().Position(), GetTransform().Rotation(), Scale());
}

Mat4 ParticleSystem::SimulationToWorld() const {
    if (space == SimulationSpace::World)
        return Mat4(1.0f);
    return space == SimulationSpace::Custom && customSpace ? customSpace->WorldMatrix() : EmitterToWorld();
}

EmitterPose ParticleSystem::CurrentPose() const {
    EmitterPose pose;
    if (scalingMode == ScalingMode::Shape)
        pose.shapeScale = GetTransform().WorldScale();
    const Mat4 toWorld = SimulationToWorld();
    // A vector on the left multiplies by the transpose, which for a rotation is the inverse; this
    // turns the world's down into simulation space, and normalizing removes a uniform scale.
    pose.down = Normalized(-VEC_UP * glm::mat3(toWorld));
    // In local space the emitter is the origin, so the identity stands. It also stands when a
    // scale of 0 leaves the matrix without an inverse.
    if (space != SimulationSpace::Local && glm::determinant(toWorld) != 0.0f) {
        pose.matrix = glm::inverse(toWorld) * EmitterToWorld();
        pose.scale = MeanScale(pose.matrix);
    }
    return pose;
}

bool ParticleSystem::IsInSight(const View& view) const {
    if (_idle || !drawn)
        return false;
    const float life = lifetime.max;
    // Negative speeds fly backwards, so the larger magnitude counts. Drag shortens the flight:
    // speed 6, life 3 and drag 2 give 6 * 0.5 = 3 instead of 18.
    const float flight = std::max(speed.max, -speed.min) * (drag > 0.0f ? std::min(life, 1.0f / drag) : life);
    // Gravity adds half of g times t squared: with gravity 4, life 2 and no drift, that is 8.
    const float carried = (glm::length(drift) + std::abs(gravity) * life * 0.5f) * life;
    const float birthplace = shape == EmitterShape::Box ? glm::length(box) * 0.5f : radius;
    const float reach = (birthplace + flight + carried + size.max * std::max(aspect, 1.0f) * 2.0f) *
                        MeanScale(GetTransform().WorldScale());
    return view.frustum.Touches(GetTransform().Position(),
                                reach + (space == SimulationSpace::Local ? 0.0f : TRAIL_ALLOWANCE));
}

void ParticleSystem::Draw(TriangleBatch& batch, const View& view) {
    const Mat4 toWorld = SimulationToWorld();
    const float scale = MeanScale(toWorld);
    const float mirror = Scale().x < 0.0f ? -1.0f : 1.0f;
    const auto [flatAcross, flatUp] = Axes(view);

    for (const Particle& particle : Particles()) {
        Vec2 extent = CurrentSize(particle) * scale;
        float turn = particle.rotation * DEG_TO_RAD;
        if (facing == Facing::Velocity) {
            // Drift is kept apart from the particle's own velocity, so it is added here; w = 0
            // leaves out the translation.
            const Vec3 velocity = toWorld * Vec4(particle.velocity + drift, 0.0f);
            const Vec2 onScreen(glm::dot(velocity, view.right) * mirror, glm::dot(velocity, view.up));
            // The angle is measured from the view's up, with x first: straight up gives 0 and
            // straight right 90 degrees. The mirror sign in x cancels the one applied to the axes
            // below, so a mirrored effect still points along its flight.
            turn = std::atan2(onScreen.x, onScreen.y);
            extent.y += stretch * glm::length(onScreen);
        }
        const Vec3 across = flatAcross * (mirror * std::cos(turn)) - flatUp * std::sin(turn);
        const Vec3 up = flatAcross * (mirror * std::sin(turn)) + flatUp * std::cos(turn);
        AddQuad(batch, view,
                {toWorld * Vec4(particle.position, 1.0f), across * extent.x, up * extent.y, CurrentColor(particle),
                 sheet.FrameAt(particle.LifeShare())});
    }
}

void ParticleSystem::OnEnable() {
    QuadRenderer::OnEnable();
    if (playOnEnable)
        Restart();
}

void ParticleSystem::OnDisable() {
    QuadRenderer::OnDisable();
    _simulation.StopEmitting();
    _simulation.Clear();
    _owedSeconds = 0.0f;
    _paused = false;
    _idle = true;
}

void ParticleSystem::LateUpdate() {
    if (_idle || _paused)
        return;
    // Noted this late because a pooled effect is often placed after it is switched on.
    if (!_lastPlace && space != SimulationSpace::Local)
        _lastPlace = CurrentPose().matrix[3];
    const float seconds = (useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * simulationSpeed;
    // The lower bound matters when a negative simulation speed would push the debt below 0.
    _owedSeconds = std::clamp(_owedSeconds + seconds, 0.0f, MAX_OWED_SECONDS);
}

void ParticleSystem::Validate() const {
    // LifeShare divides by the lifetime that a particle started with.
    if (lifetime.min <= 0.0f)
        ReportProblem("lifetime must be above 0");
    for (const ParticleBurst& late : bursts)
        if (late.time >= duration)
            ReportProblem("a burst comes after the duration is over");
}

} // namespace Engine
