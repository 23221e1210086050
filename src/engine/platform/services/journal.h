#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/platform/services/services.h"

namespace Engine {

// The local record of service calls: one JSON line to a call, in the data folder. A full file becomes the previous
// one and replaces it, so the journal never takes more than twice MAX_FILE_BYTES.
class Journal {
public:
    static constexpr std::uintmax_t MAX_FILE_BYTES = std::uintmax_t{256} * 1024;

    static std::filesystem::path File();
    static std::filesystem::path PreviousFile();

    // Fails silently: errors are themselves written here, so reporting one would never end.
    static void Append(std::string_view service, std::string_view call, std::string_view name = {},
                       const ServiceParams& params = {});
};

} // namespace Engine
