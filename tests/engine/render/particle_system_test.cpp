/*
 * Spawns effects from templates written on the spot, runs frames and compares the living particles
 * with counts and positions worked out by hand. Spawn gives each effect a template name of its
 * own, so several can live in one test.
 */
#include "engine/core/random.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/templates.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class ParticleSystemTest : public testing::Test {
protected:
    ParticleSystem& Spawn(const std::string& fields) {
        const std::string name = "Effect" + std::to_string(++_effects);
        engine.AddAsset(name + ".template.json", R"({"components": {"ParticleSystem": {)" + fields + "}}}");
        return Instantiate(*Templates::Load<ParticleSystem>(name));
    }

    Testing::TestEngine engine;

private:
    int _effects = 0;
};

TEST_F(ParticleSystemTest, HasAsManyParticlesWhetherItIsWatchedOrNot) {
    // For the looping bursts at 5.7 seconds, the 2 from 5.0 died at 5.4 and the 3 from 5.5 live
    // until 5.9, which leaves 3. At a speed of 0.05, ten seconds age the last effect by 0.5, so
    // all 7 remain. Steady rates get a slack of 1 for a particle on the edge of a frame.
    const struct {
        const char* fields;
        double seconds;
        double alive;
        double slack;
    } cases[] = {
        {R"("burst": 7)", 0.5, 7, 0},
        {R"("burst": 7)", 1.2, 0, 0},
        {R"("burst": 7, "delay": 1)", 0.9, 0, 0},
        {R"("burst": 7, "delay": 1)", 1.5, 7, 0},
        {R"("burst": 2, "bursts": [{"time": 0.5, "count": 3}], "loop": true, "lifetime": 0.4)", 5.7, 3, 0},
        {R"("burst": 500, "maxParticles": 20)", 0.1, 20, 0},
        {R"("rate": 20, "loop": true)", 9, 20, 1},
        {R"("rate": 20, "loop": true, "prewarm": true)", 0.05, 20, 1},
        {R"("rate": 20, "duration": 0.5)", 0.9, 10, 1},
        {R"("burst": 7, "simulationSpeed": 0.05)", 10, 7, 0},
    };
    for (const auto& [fields, seconds, alive, slack] : cases) {
        ParticleSystem& watched = Spawn(fields);
        ParticleSystem& unwatched = Spawn(fields);
        for (int frame = 0; frame < seconds * 60; ++frame) {
            engine.RunFrames(1);
            // Asks for the particles in each frame, while the other effect is asked once at the
            // end; both must agree.
            watched.Particles();
        }
        EXPECT_NEAR(watched.Particles().size(), alive, slack) << fields;
        EXPECT_NEAR(unwatched.Particles().size(), alive, slack) << fields;
    }
}

TEST_F(ParticleSystemTest, ReadsBackFlightSizeAndColourWithoutTouchingTheGamesChance) {
    ParticleSystem& system = Spawn(R"("burst": 1, "shape": "Cone", "angle": 0, "direction": [1, 0, 0], "speed": 4,
        "gravity": 8, "size": 2, "aspect": 3, "sizeOverLife": [[0, 1, -1], [1, 0, -1]],
        "colorOverLife": [[0, "#ffffff"], [1, "#ffffff00"]])");
    Random::Seed(5);
    system.Simulate(0.5F);
    engine.RunFrames(30);

    ASSERT_EQ(system.Particles().size(), 1U);
    const Particle particle = system.Particles()[0];
    // At an age of half a second x is 4 * 0.5 = 2 and y is -8 * 0.25 / 2 = -1. The height is 2 * 3
    // * 0.5 = 3, and the alpha is halfway down.
    EXPECT_NEAR(particle.position.x, 2, 0.15);
    EXPECT_NEAR(particle.position.y, -1, 0.15);
    EXPECT_NEAR(system.CurrentSize(particle).y, 3, 0.25);
    EXPECT_NEAR(system.CurrentColor(particle).a, 0.5, 0.05);
    // Equals the first value of a fresh stream with the same seed, so the effect drew nothing from
    // the shared one.
    EXPECT_EQ(Random::Value(), RandomStream(5).Value());
}

TEST_F(ParticleSystemTest, APooledTrailStartsAfreshWhereItIsPut) {
    ParticleSystem& trail = Spawn(R"("space": "World", "rateOverDistance": 10, "loop": true, "burst": 1)");
    engine.RunFrames(5);
    trail.SetObjectActive(false);
    EXPECT_TRUE(trail.Particles().empty());

    trail.SetObjectActive(true);
    for (int frame = 0; frame <= 10; ++frame) {
        // Placed before the frame runs, so the jump from 0 to 3 must lay no trail. From 3 to 5
        // there are 2 * 10 particles, plus 1 from the burst: 21, all within 1 of x = 4.
        trail.GetTransform().SetPosition({3 + 0.2F * static_cast<float>(frame), 0, 0});
        engine.RunFrames(1);
    }
    EXPECT_NEAR(trail.Particles().size(), 21, 1);
    for (const Particle& particle : trail.Particles())
        EXPECT_NEAR(particle.position.x, 4, 1.01);
}

} // namespace
} // namespace Engine
