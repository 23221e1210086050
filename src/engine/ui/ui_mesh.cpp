/*
 * Collects triangles in parts, one per SetTexture call, and can clip, transform, tint and reverse
 * them before handing them to a batch. A part stores merely where its vertices and indices begin;
 * the next part's start, or the end of the arrays, closes it. Indices count from the part's first
 * vertex, so each part can be passed on by itself.
 */
#include "engine/ui/ui_mesh.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

namespace Engine {
namespace {

// Not negative on the side that is kept. The plane need not be normalised, as callers use just the
// sign and ratios of distances.
float DistanceTo(const ClipPlane& plane, const UiVertex& vertex) {
    return glm::dot(plane, glm::vec4(vertex.position, 1));
}

UiVertex Between(const UiVertex& a, const UiVertex& b, float t) {
    const auto channel = [t](float from, float to) { return static_cast<std::uint8_t>(from + (to - from) * t + 0.5F); };
    // Rounding must not push a coordinate past its ends: outside 0..1 it would repeat the texture.
    return {glm::mix(a.position, b.position, t),
            glm::clamp(glm::mix(a.uv, b.uv, t), glm::min(a.uv, b.uv), glm::max(a.uv, b.uv)),
            {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g), channel(a.color.b, b.color.b),
             channel(a.color.a, b.color.a)}};
}

// Walks the edges of a convex polygon, keeping corners on the inner side and adding a point where
// an edge crosses. The order of corners survives, and a polygon wholly outside becomes empty.
void CutPolygon(std::vector<UiVertex>& polygon, const ClipPlane& plane) {
    static std::vector<UiVertex> kept;
    kept.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const UiVertex& from = polygon[i];
        const UiVertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDistance = DistanceTo(plane, from);
        const float toDistance = DistanceTo(plane, to);
        if (fromDistance >= 0)
            kept.push_back(from);
        // The signs differ, so the divisor cannot be 0. Distances of 3 and -1 put the cut at 3/4
        // of the edge.
        if ((fromDistance >= 0) != (toDistance >= 0))
            kept.push_back(Between(from, to, fromDistance / (fromDistance - toDistance)));
    }
    polygon.swap(kept);
}

} // namespace

template <class Visit>
void UiMesh::ForEachPart(Visit visit) const {
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        const Part& part = _parts[i];
        const Part end = i + 1 < _parts.size() ? _parts[i + 1] : Part{nullptr, _vertices.size(), _indices.size()};
        // Skips parts without triangles, such as those whose triangles were all clipped away.
        if (end.firstIndex > part.firstIndex)
            visit(part.texture, Vertices().subspan(part.firstVertex, end.firstVertex - part.firstVertex),
                  Indices().subspan(part.firstIndex, end.firstIndex - part.firstIndex));
    }
}

void UiMesh::Clear() {
    _vertices.clear();
    _indices.clear();
    _parts.clear();
}

void UiMesh::SetTexture(const Texture* texture) {
    _parts.push_back({texture, _vertices.size(), _indices.size()});
}

std::uint16_t UiMesh::AddVertex(const UiVertex& vertex) {
    if (_parts.empty())
        SetTexture(nullptr);
    _vertices.push_back(vertex);
    // With 16 bits, a part can address 65536 vertices; a new SetTexture starts counting from 0
    // again.
    return static_cast<std::uint16_t>(_vertices.size() - 1 - _parts.back().firstVertex);
}

void UiMesh::AddTriangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
    _indices.insert(_indices.end(), {a, b, c});
}

// Corners must form a convex polygon in order. Four of them give the triangles 0 1 2 and 0 2 3;
// fewer than three, as left by clipping, add nothing.
void UiMesh::AddFan(std::span<const UiVertex> corners) {
    if (corners.size() < 3)
        return;
    const std::uint16_t first = AddVertex(corners[0]);
    std::uint16_t previous = AddVertex(corners[1]);
    for (const UiVertex& corner : corners.subspan(2)) {
        const std::uint16_t next = AddVertex(corner);
        AddTriangle(first, previous, next);
        previous = next;
    }
}

void UiMesh::AddQuad(const std::array<UiVertex, 4>& corners) {
    AddFan(corners);
}

void UiMesh::AddRect(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, Pixel color) {
    AddQuad({{{{min.x, min.y, 0}, uvMin, color},
              {{min.x, max.y, 0}, {uvMin.x, uvMax.y}, color},
              {{max.x, max.y, 0}, uvMax, color},
              {{max.x, min.y, 0}, {uvMax.x, uvMin.y}, color}}});
}

// The source must be another mesh, because adding vertices here could move the arrays that the
// visited spans point into.
void UiMesh::AddClipped(const UiMesh& source, std::span<const ClipPlane> planes) {
    static std::vector<UiVertex> polygon;
    source.ForEachPart([&](const Texture* texture, auto vertices, auto indices) {
        const auto dropsAll = [&](const ClipPlane& plane) {
            // Here 0 counts as outside, unlike in CutPolygon: a part that merely touches the plane
            // has no area left to show.
            return std::ranges::all_of(vertices, [&](const UiVertex& v) { return DistanceTo(plane, v) <= 0; });
        };
        if (std::ranges::any_of(planes, dropsAll))
            return;
        SetTexture(texture);
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            // Each triangle gets vertices of its own, so even an uncut quad grows from 4 vertices
            // to 6.
            polygon.assign({vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]});
            for (const ClipPlane& plane : planes)
                CutPolygon(polygon, plane);
            AddFan(polygon);
        }
    });
}

void UiMesh::Transform(const glm::mat4& matrix) {
    // The resulting w is dropped without a division, so the matrix should be affine.
    for (UiVertex& vertex : _vertices)
        vertex.position = matrix * glm::vec4(vertex.position, 1);
}

void UiMesh::Tint(Color tint) {
    for (UiVertex& vertex : _vertices) {
        const auto [r, g, b, a] = vertex.color;
        vertex.color = Pixel::From(Color(r, g, b, a) * (1.0F / 255) * tint);
    }
}

void UiMesh::ReverseIndices() {
    ForEachPart([this](const Texture*, auto, auto indices) {
        // Reverses both the drawing order and the winding within a part: 0 1 2, 0 2 3 becomes 3 2
        // 0, 2 1 0. The visitor gets a read-only span, so its offset is used to reach the same
        // range for writing.
        std::ranges::reverse(Indices().subspan(indices.data() - _indices.data(), indices.size()));
    });
}

void UiMesh::AddTo(TriangleBatch& batch) const {
    ForEachPart([&](const Texture* texture, auto vertices, auto indices) { batch.Add(texture, vertices, indices); });
}

} // namespace Engine
