#pragma once

#include "engine/core/color.h"
#include "engine/render/triangle_batch.h"

#include <glm/mat4x4.hpp>

namespace Engine {

using UiVertex = BatchVertex;

// A plane that keeps the points p with dot(plane, (p, 1)) >= 0.
using ClipPlane = glm::vec4;

// The triangles of one widget, in its local space. A mesh has one part for each texture it uses, and indices count
// from the first vertex of their part; most meshes have one part. It keeps its memory when cleared.
class UiMesh {
public:
    void Clear();
    // Starts a part. Null is plain white, which is also what a mesh starts with.
    void SetTexture(const Texture* texture);

    // Gives the index to use in AddTriangle.
    std::uint16_t AddVertex(const UiVertex& vertex);
    void AddTriangle(std::uint16_t a, std::uint16_t b, std::uint16_t c);
    // Bottom left, top left, top right, bottom right.
    void AddQuad(const std::array<UiVertex, 4>& corners);
    void AddRect(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, Pixel color);

    // Appends what lies on the kept side of every plane.
    void AddClipped(const UiMesh& source, std::span<const ClipPlane> planes);
    void Transform(const glm::mat4& matrix);
    void Tint(Color tint);
    // Reverses the indices of each part, which turns its triangles over.
    void ReverseIndices();
    void AddTo(TriangleBatch& batch) const;

    std::span<UiVertex> Vertices() { return _vertices; }
    std::span<const UiVertex> Vertices() const { return _vertices; }
    std::span<std::uint16_t> Indices() { return _indices; }
    std::span<const std::uint16_t> Indices() const { return _indices; }

private:
    struct Part {
        const Texture* texture = nullptr;
        std::size_t firstVertex = 0;
        std::size_t firstIndex = 0;
    };

    template <class Visit>
    void ForEachPart(Visit visit) const;
    void AddFan(std::span<const UiVertex> corners);

    std::vector<UiVertex> _vertices;
    std::vector<std::uint16_t> _indices;
    std::vector<Part> _parts;
};

} // namespace Engine
