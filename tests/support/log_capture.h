#pragma once

#include "engine/core/log.h"

#include <string>
#include <vector>

namespace Testing {

// Collects what is logged for as long as it lives.
class LogCapture : public Engine::Object {
public:
    LogCapture() { Engine::Log::OnMessage().Add(this, &LogCapture::Keep); }

    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    std::vector<std::string> infos;

private:
    void Keep(const Engine::LogEntry& entry) {
        using enum Engine::LogType;
        (entry.type == Log ? infos : entry.type == Warning ? warnings : errors).emplace_back(entry.message);
    }
};

} // namespace Testing
