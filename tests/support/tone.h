#pragma once

#include <cstdint>
#include <string>

namespace Testing {

// The bytes of a mono WAV file that holds a square wave at a quarter of full scale.
inline std::string ToneFile(float seconds) {
    constexpr std::uint32_t RATE = 8000;
    const auto frames = static_cast<std::uint32_t>(seconds * RATE);
    const auto bytes = [](auto value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
    const std::uint16_t one = 1, frameBytes = 2, bits = 16;

    std::string file = "RIFF" + bytes(36 + frames * 2) + "WAVEfmt " + bytes(16U) + bytes(one) + bytes(one) +
                       bytes(RATE) + bytes(RATE * 2) + bytes(frameBytes) + bytes(bits) + "data" + bytes(frames * 2);
    for (std::uint32_t frame = 0; frame < frames; ++frame)
        file += bytes(static_cast<std::int16_t>(frame / 10 % 2 == 0 ? 8192 : -8192));
    return file;
}

} // namespace Testing
