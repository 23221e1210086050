/*
 * Builds each frame in an off-screen target: the world through the main camera, then the screen
 * batch over it. DrawFrame empties both batches at its end, and Present afterwards copies the
 * picture to the window. Captures go through the same DrawWorld with a target of their own.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/device/batch_pass.h"
#include "engine/render/device/frame_target.h"
#include "engine/render/device/mesh_pass.h"
#include "engine/render/scene_collector.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {
namespace {

// Screen positions may have any z.
constexpr float SCREEN_DEPTH_RANGE = 1e6f;

Renderer* current = nullptr;

void Clear(const Color& color) {
    // The clear obeys the depth mask, so with writing off the old depths would stay.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

} // namespace

struct Renderer::State {
    // Declared before the two passes, because they are built with a reference to it.
    FrameStats stats;
    SceneCollector scene;
    MeshPass meshes{stats};
    BatchPass batches{stats};
    TriangleBatch world, screen;
    FrameTarget target{{1, 1}};

    void DrawWorld(const Camera& camera, const FrameTarget& into, const TriangleBatch& extras);
};

// Leaves the target's picture bound.
void Renderer::State::DrawWorld(const Camera& camera, const FrameTarget& into, const TriangleBatch& extras) {
    using enum BatchPass::Runs;
    const Vec2 size = into.Size();
    const View view = camera.MakeView(size.x / size.y);
    scene.Collect(view);

    into.BindWorld();
    Clear(camera.background);
    meshes.Begin(scene.Meshes(), view);
    meshes.DrawSolid();
    batches.Draw(scene.GroundQuads(), view.viewProjection, DepthTested);
    // The extras are drawn in two parts: depth-tested runs here among the world, overlaid runs
    // after the resolve, on top of it.
    batches.Draw(extras, view.viewProjection, DepthTested);
    meshes.DrawSeeThrough();
    batches.Draw(scene.RaisedQuads(), view.viewProjection, DepthTested);
    into.Resolve();
    batches.Draw(extras, view.viewProjection, Overlaid);
}

std::unique_ptr<Renderer> Renderer::Create() {
    auto state = std::make_unique<State>();
    if (!state->batches.IsValid() || !state->meshes.IsValid())
        return nullptr;
    return std::unique_ptr<Renderer>(new Renderer(std::move(state)));
}

Renderer::Renderer(std::unique_ptr<State> state) : _state(std::move(state)) {
    glDisable(GL_DITHER);
    current = this;
}

Renderer::~Renderer() {
    // An older renderer that goes away must not unset a newer one.
    if (current == this)
        current = nullptr;
}

Renderer* Renderer::Current() {
    return current;
}

TriangleBatch& Renderer::WorldBatch() {
    return _state->world;
}

TriangleBatch& Renderer::ScreenBatch() {
    return _state->screen;
}

void Renderer::DrawFrame(int width, int height) {
    State& state = *_state;
    // A minimized window may report 0 by 0; at least one pixel each way keeps the aspect ratio
    // from dividing by 0.
    const glm::ivec2 size = glm::max(glm::ivec2(width, height), 1);
    if (state.target.Size() != size)
        state.target = FrameTarget(size);
    state.stats = {};

    if (const Camera* camera = Camera::Main()) {
        state.DrawWorld(*camera, state.target, state.world);
    } else {
        state.target.BindPicture();
        Clear(COLOR_BLACK);
    }
    const Vec2 corner = size;
    // Maps pixels to clip space with the origin at the bottom left: in a width of 800, x = 400
    // lands on 0.
    const Mat4 pixels = glm::orthoLH_NO(0.0f, corner.x, 0.0f, corner.y, -SCREEN_DEPTH_RANGE, SCREEN_DEPTH_RANGE);
    state.batches.Draw(state.screen, pixels, BatchPass::Runs::All);

    // Emptied even when there was no camera to draw the world batch, or it would pile up.
    state.world.Clear();
    state.screen.Clear();
    state.meshes.EndFrame();
    state.batches.EndFrame();
}

void Renderer::Present() {
    _state->target.CopyToWindow();
}

void Renderer::Finish() {
    glFinish();
}

const FrameStats& Renderer::Stats() const {
    return _state->stats;
}

Texture Renderer::CaptureFrame() {
    return _state->target.Read();
}

Texture Renderer::CaptureCamera(const Camera& camera, int width, int height) {
    // DrawWorld counts into the shared stats, so the frame's own numbers are put back afterwards.
    const FrameStats frameStats = _state->stats;
    const FrameTarget target(glm::max(glm::ivec2(width, height), 1));
    _state->DrawWorld(camera, target, TriangleBatch());
    _state->stats = frameStats;
    return target.Read();
}

} // namespace Engine
