#pragma once

#include <string>

namespace Engine {

// How the device's owner writes numbers. Only for what is shown: stored and parsed numbers never depend on it.
class Culture {
public:
    static const std::string& DecimalSeparator();
    static const std::string& GroupSeparator();

    // Until this is called, as in tests and tools, the separators are "." and ",".
    static void AdoptDevice();
    // A culture known by other means, as in tests.
    static void Adopt(std::string decimal, std::string group);
};

} // namespace Engine
