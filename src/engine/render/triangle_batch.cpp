/*
 * Gathers triangles into one shared list of vertices and one of indices, and divides them into
 * runs of equal state. Add extends the last run or opens a new one, then appends the data; the
 * scissor and depth test set beforehand are stamped on each run.
 */
#include "engine/render/triangle_batch.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

bool LiesOutsideTexture(const BatchVertex& vertex) {
    // Measured from the middle of the texture, so a coordinate of 1.0005 still counts as inside,
    // while 1.01 makes the run repeat.
    constexpr float HALF_WITH_ROUNDING = 0.501f;
    return std::abs(vertex.uv.x - 0.5f) > HALF_WITH_ROUNDING || std::abs(vertex.uv.y - 0.5f) > HALF_WITH_ROUNDING;
}

bool SharesState(const TriangleBatch::Run& a, const TriangleBatch::Run& b) {
    return a.texture == b.texture && a.blend == b.blend && a.repeats == b.repeats && a.depthTest == b.depthTest &&
           a.scissor == b.scissor;
}

} // namespace

void TriangleBatch::Add(const Texture* texture, std::span<const BatchVertex> vertices,
                        std::span<const std::uint16_t> indices, BlendMode blend) {
    if (indices.empty())
        return;
    const Run run{.texture = texture ? texture : &Texture::White(),
                  .blend = blend,
                  .repeats = texture && std::ranges::any_of(vertices, LiesOutsideTexture),
                  .depthTest = _depthTest,
                  .scissor = _scissor,
                  .firstVertex = static_cast<std::uint32_t>(_vertices.size()),
                  .firstIndex = static_cast<std::uint32_t>(_indices.size())};
    // Compares with the last run only, which keeps the drawing order: textures A, B, A make three
    // runs.
    if (_runs.empty() || !SharesState(_runs.back(), run))
        _runs.push_back(run);
    _runs.back().vertexCount += vertices.size();
    _runs.back().indexCount += indices.size();

    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    for (std::uint16_t index : indices)
        _indices.push_back(run.firstVertex + index);
}

void TriangleBatch::AddQuad(const Texture* texture, const std::array<BatchVertex, 4>& corners, BlendMode blend) {
    static constexpr std::array<std::uint16_t, 6> INDICES = {0, 1, 2, 2, 3, 0};
    Add(texture, corners, INDICES, blend);
}

void TriangleBatch::Clear() {
    _runs.clear();
    _vertices.clear();
    _indices.clear();
    _scissor.reset();
    _depthTest = true;
}

} // namespace Engine
