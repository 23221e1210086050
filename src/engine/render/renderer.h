#pragma once

#include "engine/render/frame_stats.h"
#include "engine/render/triangle_batch.h"

namespace Engine {

class Camera;

// Draws the scene with OpenGL ES 3.0. Making one needs a current context, which must outlive it; the window needs
// no depth buffer and no multisampling, because frames are built off screen.
class Renderer {
public:
    // Logs one error and gives null when the context cannot run the shaders.
    static std::unique_ptr<Renderer> Create();
    ~Renderer();

    // The renderer of this process, or null in a run that does not draw.
    static Renderer* Current();

    // Filled before each frame and emptied by it. The first is in world units; the second is in pixels from the
    // bottom left of the screen and lies over everything.
    TriangleBatch& WorldBatch();
    TriangleBatch& ScreenBatch();

    // Draws what the main camera sees and then the two batches.
    void DrawFrame(int width, int height);
    // Copies the last frame to the window, ready for the swap.
    void Present();
    // Waits until the device has done all it was given, so that a frame can be timed.
    void Finish();
    const FrameStats& Stats() const;

    Texture CaptureFrame();
    // The world as that camera sees it, without the batches. The last frame is kept.
    Texture CaptureCamera(const Camera& camera, int width, int height);

private:
    struct State;

    explicit Renderer(std::unique_ptr<State> state);

    std::unique_ptr<State> _state;
};

} // namespace Engine
