#pragma once

#include "engine/render/device/shader_program.h"
#include "engine/render/device/texture_store.h"
#include "engine/render/frame_stats.h"
#include "engine/render/triangle_batch.h"

#include <glm/mat4x4.hpp>

namespace Engine {

// Draws triangle batches, merging all neighbouring runs that the atlas lets share a draw call.
class BatchPass {
public:
    // Which runs of a batch to draw, and how. Only the first kind is tested against depth.
    enum class Runs { DepthTested, Overlaid, All };

    explicit BatchPass(FrameStats& stats);

    bool IsValid() const { return _program.IsValid(); }
    void Draw(const TriangleBatch& batch, const glm::mat4& projection, Runs runs);
    void EndFrame() { _textures.EndFrame(); }

private:
    struct Call {
        GLuint texture = 0;
        std::optional<PixelRect> scissor;
        std::size_t firstIndex = 0, indexCount = 0;
    };

    void AppendAll(const TriangleBatch& batch, Runs runs);
    void Append(const TriangleBatch& batch, const TriangleBatch::Run& run);
    void Submit(const Call& call);

    FrameStats& _stats;
    ShaderProgram _program;
    TextureStore _textures;
    GlVertexArray _layout;
    GlBuffer _vertexBuffer, _indexBuffer;
    std::vector<BatchVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Call> _calls;
};

} // namespace Engine
