#pragma once

#include "engine/render/texture.h"

#include <boost/describe/enum.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <optional>

namespace Engine {

struct BatchVertex {
    glm::vec3 position{0.0f};
    glm::vec2 uv{0.0f};              // 0..1 over the texture, wherever the atlas keeps it
    Pixel color{255, 255, 255, 255}; // multiplies the texture
};

// Pixels from the bottom left of the screen.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

enum class BlendMode { Alpha, Additive };
BOOST_DESCRIBE_ENUM(BlendMode, Alpha, Additive)

// Textured, unlit, two-sided triangles collected for one frame and drawn in the order they were added. It is plain
// memory that keeps its capacity, so filling it needs no graphics device. Changing texture or blend mode costs
// nothing; changing the scissor or the depth test, or using a texture outside the atlas, starts a new draw call.
// Textures must live until the frame is drawn.
class TriangleBatch {
public:
    // Triangles that share all their state.
    struct Run {
        const Texture* texture = nullptr;
        BlendMode blend = BlendMode::Alpha;
        bool repeats = false; // some texture coordinate lies outside 0..1
        bool depthTest = true;
        std::optional<PixelRect> scissor;
        std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    };

    // Both hold for what is added from now on. Without the depth test, triangles in the world show through
    // everything; on the screen there is no depth.
    void SetScissor(std::optional<PixelRect> scissor) { _scissor = scissor; }
    void SetDepthTest(bool depthTest) { _depthTest = depthTest; }

    // A null texture is plain white. Indices count from the first of these vertices. Texture coordinates outside
    // 0..1 repeat the texture.
    void Add(const Texture* texture, std::span<const BatchVertex> vertices, std::span<const std::uint16_t> indices,
             BlendMode blend = BlendMode::Alpha);
    // The corners go round the quad.
    void AddQuad(const Texture* texture, const std::array<BatchVertex, 4>& corners, BlendMode blend = BlendMode::Alpha);
    void Clear();

    std::span<const Run> Runs() const { return _runs; }
    std::span<const BatchVertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }

private:
    std::vector<Run> _runs;
    std::vector<BatchVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::optional<PixelRect> _scissor;
    bool _depthTest = true;
};

} // namespace Engine
