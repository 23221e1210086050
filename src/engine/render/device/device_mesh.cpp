/*
 * Puts a model's triangles into device buffers, either as they are or welded into a hull. For a
 * wide model without a skin it also keeps index lists by patch in main memory. SelectPatches then
 * rewrites the index buffer alone, and IndexCount follows it, so a caller binds, selects and then
 * draws.
 */
#include "engine/render/device/device_mesh.h"

#include <map>
#include <tuple>

namespace Engine {
namespace {

constexpr float MIN_PATCHED_WIDTH = 12.0f;
constexpr float PATCH_WIDTH = 2.0f;
constexpr float WELDS_PER_UNIT = 2000.0f;

// Vertices that round to the same cell and share their first bone become one corner, which keeps
// the first one's other attributes. At 2000 cells a unit, x 1.0001 gives 2000.2 and joins 1.0,
// while 1.0004 rounds to 2001 and stays apart.
Model Welded(const Model& model) {
    Model hull;
    std::map<std::tuple<int, int, int, int>, std::uint32_t> corners;
    std::vector<std::uint32_t> cornerOfVertex;
    std::vector<glm::vec3> normalSums(model.vertices.size(), glm::vec3(0.0f));
    for (const ModelVertex& vertex : model.vertices) {
        const glm::ivec3 cell = glm::round(vertex.position * WELDS_PER_UNIT);
        // The size before the insertion is the new corner's index; a known corner keeps its old
        // one.
        const auto [corner, isNew] =
            corners.try_emplace({cell.x, cell.y, cell.z, vertex.bones[0]}, hull.vertices.size());
        if (isNew)
            hull.vertices.push_back(vertex);
        normalSums[corner->second] += glm::vec3(vertex.normal);
        cornerOfVertex.push_back(corner->second);
    }
    for (std::size_t i = 0; i < hull.vertices.size(); ++i)
        hull.vertices[i].SetNormal(normalSums[i]);
    for (std::uint32_t index : model.indices)
        hull.indices.push_back(cornerOfVertex[index]);
    return hull;
}

} // namespace

DeviceMesh::DeviceMesh(const Model& model, Form form) {
    if (form == Form::Hull) {
        const Model hull = Welded(model);
        Store(hull.vertices, hull.indices);
        return;
    }
    Store(model.vertices, model.indices);
    if (HasPatches(model))
        CutIntoPatches(model);
}

// Height does not count. Skinned models are left out because bones move vertices away from the
// positions that patches are measured by.
bool DeviceMesh::HasPatches(const Model& model) {
    const glm::vec3 size = model.bounds.max - model.bounds.min;
    return !model.IsSkinned() && std::max(size.x, size.z) >= MIN_PATCHED_WIDTH;
}

void DeviceMesh::Store(std::span<const ModelVertex> vertices, std::span<const std::uint32_t> indices) {
    // The attributes and the index buffer are recorded in the bound vertex array, so it must be
    // bound first.
    Bind();
    Upload(GL_ARRAY_BUFFER, _vertexBuffer, vertices, GL_STATIC_DRAW);
    SetAttribute<ModelVertex>(0, 3, GL_FLOAT, false, offsetof(ModelVertex, position));
    SetAttribute<ModelVertex>(1, 4, GL_BYTE, true, offsetof(ModelVertex, normal));
    SetAttribute<ModelVertex>(2, 4, GL_UNSIGNED_BYTE, true, offsetof(ModelVertex, color));
    // Not normalized, so the shader receives whole bone numbers and not fractions.
    SetAttribute<ModelVertex>(3, 4, GL_UNSIGNED_BYTE, false, offsetof(ModelVertex, bones));
    Upload(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, indices, GL_STATIC_DRAW);
    _indexCount = static_cast<int>(indices.size());
}

// Patches run from south to north, which for this game's camera is from near to far.
void DeviceMesh::CutIntoPatches(const Model& model) {
    std::map<std::pair<int, int>, Patch> patches;
    for (std::size_t first = 0; first < model.indices.size(); first += 3) {
        const auto triangle = std::span(model.indices).subspan(first, 3);
        glm::vec3 center(0.0f);
        for (std::uint32_t index : triangle)
            center += model.vertices[index].position / 3.0f;
        // Floor keeps cells equal across zero: a centre at -0.5 falls in cell -1, not in 0 with
        // 0.5.
        const glm::ivec3 cell = glm::floor(center / PATCH_WIDTH);
        Patch& patch = patches[{cell.z, cell.x}];
        for (std::uint32_t index : triangle) {
            // Bounds take in whole triangles, so they may reach past the cell and no visible
            // corner is missed.
            patch.bounds.Include(model.vertices[index].position);
            patch.indices.push_back(index);
        }
    }
    for (auto& [cell, patch] : patches)
        _patches.push_back(std::move(patch));
}

void DeviceMesh::SelectPatches(const Frustum& frustum) {
    // Hulls and models without patches keep their full index list.
    if (_patches.empty())
        return;
    _selected.clear();
    for (const Patch& patch : _patches)
        if (frustum.Touches(patch.bounds))
            _selected.insert(_selected.end(), patch.indices.begin(), patch.indices.end());
    // Needs this mesh bound, as the index buffer attaches to the current vertex array. With
    // nothing in sight the count becomes zero.
    Upload(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, _selected, GL_STREAM_DRAW);
    _indexCount = static_cast<int>(_selected.size());
}

} // namespace Engine
