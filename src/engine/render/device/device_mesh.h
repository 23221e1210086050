#pragma once

#include "engine/render/device/gl_object.h"
#include "engine/render/frustum.h"
#include "engine/render/model.h"

namespace Engine {

// A model's triangles on the device. A model wider than the view, such as the ground, is cut into patches, and only
// the patches in sight are drawn.
class DeviceMesh {
public:
    // The hull is the model with one averaged normal to each corner, so that it stays closed when it is blown up
    // into an outline.
    enum class Form { Surface, Hull };

    DeviceMesh(const Model& model, Form form);

    static bool HasPatches(const Model& model);

    void Bind() const { glBindVertexArray(_layout); }
    // Narrows the bound mesh to the patches that a frustum in the model's space touches.
    void SelectPatches(const Frustum& frustum);
    int IndexCount() const { return _indexCount; }

private:
    struct Patch {
        Bounds bounds;
        std::vector<std::uint32_t> indices;
    };

    void Store(std::span<const ModelVertex> vertices, std::span<const std::uint32_t> indices);
    void CutIntoPatches(const Model& model);

    GlVertexArray _layout;
    GlBuffer _vertexBuffer, _indexBuffer;
    int _indexCount = 0;
    std::vector<Patch> _patches;
    std::vector<std::uint32_t> _selected;
};

} // namespace Engine
