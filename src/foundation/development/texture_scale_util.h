#pragma once

#include "foundation/namespaces.h"

namespace Engine {
class Texture;
}

namespace Halvora::Util {

// Resamples textures, a slice of rows to each processor.
class TextureScaleUtil {
public:
    // The target rows of one slice, without the End.
    struct ThreadData {
        int Start;
        int End;
    };

    // Returns when it is done. Without `useBilinear` it takes the nearest pixel.
    static void ChangeScale(Texture* texture, int width, int height, bool useBilinear = true);
};

} // namespace Halvora::Util
