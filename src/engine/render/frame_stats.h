/*
 * Holds running counts of draw calls and triangles, which MeshPass raises with each draw it
 * submits.
 */
#pragma once

namespace Engine {

// Triangles count once for each copy in an instanced draw.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

} // namespace Engine
