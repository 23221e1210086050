/*
 * Looks up the pulse for a haptic type in a fixed table and hands it to the one motor callback
 * that the whole process shares.
 */
#include "engine/platform/haptics.h"

#include <array>

namespace Engine {
namespace {

constexpr std::array<HapticPulse, static_cast<std::size_t>(HapticType::None)> PULSES{{
    {0.3f, 20},  // Selection
    {0.6f, 120}, // Success
    {0.8f, 200}, // Warning
    {1.0f, 300}, // Failure
    {0.2f, 40},  // LightImpact
    {0.5f, 80},  // MediumImpact
    {1.0f, 160}, // HeavyImpact
    {1.0f, 40},  // RigidImpact
    {0.2f, 160}, // SoftImpact
}};

std::function<void(HapticPulse)> connectedMotor;

} // namespace

void Haptics::Play(HapticType type) {
    const auto index = static_cast<std::size_t>(type);
    // None has the index 9, which equals the size of the table, so it plays nothing.
    if (connectedMotor && index < PULSES.size())
        connectedMotor(PULSES[index]);
}

void Haptics::SetMotor(std::function<void(HapticPulse)> motor) {
    connectedMotor = std::move(motor);
}

} // namespace Engine
