#pragma once

#include <functional>

namespace Engine {

enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

struct HapticPulse {
    // 0 to 1.
    float strength;
    int milliseconds;
};

// Short vibrations, on a device that has a motor for them.
class Haptics {
public:
    static void Play(HapticType type);

    // Connects the motor; the window does so when it finds one. Without it pulses are dropped.
    static void SetMotor(std::function<void(HapticPulse)> motor);
};

} // namespace Engine
