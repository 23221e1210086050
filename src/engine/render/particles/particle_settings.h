#pragma once

#include "engine/core/curve.h"
#include "engine/core/gradient.h"
#include "engine/core/math.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <optional>

namespace Engine {

// A value that each particle draws for itself. In data: a number, or [min, max].
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;

    void Read(const DataNode& node);
};

// Where particles are born in their object's space, and which way they set off.
enum class EmitterShape {
    Sphere,     // within `radius`, outward
    Hemisphere, // the upper half of that
    Circle,     // flat on the ground, outward
    Disc,       // in the XY plane, outward: for the screens
    Cone,       // within `radius` across `direction`, at up to `angle` from it
    Box         // within `box`, along `direction`
};
BOOST_DESCRIBE_ENUM(EmitterShape, Sphere, Hemisphere, Circle, Disc, Cone, Box)

// What living particles move with: their object, nothing, or another transform.
enum class SimulationSpace { Local, World, Custom };
BOOST_DESCRIBE_ENUM(SimulationSpace, Local, World, Custom)

// Which scale applies: the object's in the world, its own alone, or the world's to birthplaces only.
enum class ScalingMode { Hierarchy, Local, Shape };
BOOST_DESCRIBE_ENUM(ScalingMode, Hierarchy, Local, Shape)

enum class SheetMode { WholeSheet, SingleRow };
BOOST_DESCRIBE_ENUM(SheetMode, WholeSheet, SingleRow)

// A sprite cut into frames that a particle runs through in its life. Frames count from the bottom left.
struct TextureSheet {
    int columns = 1;
    int rows = 1;
    SheetMode mode = SheetMode::WholeSheet;
    int row = 0;
    int cycles = 1;
    AnimationCurve frameOverTime = AnimationCurve::Linear(0, 0, 1, 1);

    bool IsEnabled() const { return columns > 0 && rows > 0 && columns * rows > 1; }
    // The part of the sprite to show at this share of a life.
    Rect FrameAt(float life) const;
};
BOOST_DESCRIBE_STRUCT(TextureSheet, (), (columns, rows, mode, row, cycles, frameOverTime))

struct ParticleBurst {
    float time = 0.0f;
    int count = 0;
};
BOOST_DESCRIBE_STRUCT(ParticleBurst, (), (time, count))

// All that data says about an effect. Times are in seconds, angles in degrees, and "over life" runs from 0 to 1.
struct ParticleSettings {
    float duration = 1.0f; // of one round of emitting
    float delay = 0.0f;
    bool loop = false;
    bool prewarm = false; // a loop starts as if it had been running
    int maxParticles = 100;

    int burst = 0; // at the start of each round
    std::vector<ParticleBurst> bursts;
    float rate = 0.0f;             // a second
    float rateOverDistance = 0.0f; // for each unit that the object moves: trails, in world space

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0.0f;
    bool onEdge = false; // born on the rim of a round shape
    Vec3 direction = VEC_UP;
    float angle = 20.0f;
    Vec3 box = VEC_ONE;

    FloatRange lifetime{1.0f, 1.0f};
    FloatRange speed;
    FloatRange size{1.0f, 1.0f}; // the width
    float aspect = 1.0f;         // height for each unit of width
    FloatRange rotation;         // clockwise
    FloatRange spin;             // a second
    Color color = COLOR_WHITE;
    std::optional<Color> color2; // each particle picks between the two

    float gravity = 0.0f; // downward, in units a second squared
    float drag = 0.0f;    // at 1, speed falls to about a third in a second
    Vec3 drift;           // a steady velocity that drag does not slow
    float orbit = 0.0f;   // a second, round the object's up axis
    float stretch = 0.0f; // height gained for each unit of speed, when facing the velocity
    AnimationCurve sizeOverLife = AnimationCurve::Constant(1);
    Gradient colorOverLife;
    TextureSheet sheet;

    SimulationSpace space = SimulationSpace::Local;
    ScalingMode scalingMode = ScalingMode::Hierarchy;
};

} // namespace Engine
