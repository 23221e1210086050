#pragma once

#include "foundation/namespaces.h"

#include <string>

namespace Engine {
class Camera;
}

namespace Halvora::Util {

// Takes square pictures of the world, without the screens over it.
class ScreenShotUtil {
public:
    enum class EOutputPostProcessing { None, ChangeScale };

    // Makes the folder, adds ".png" to a name without it and replaces an older file. The camera is left as it was.
    static void SaveScene(std::string folder, std::string fileName, const Camera* camera, int outputSize);
};

} // namespace Halvora::Util
