#pragma once

#include "engine/render/device/mesh_frame.h"
#include "engine/render/triangle_batch.h"

namespace Engine {

class MeshRenderer;
class QuadRenderer;
struct View;

// Walks the enabled renderers and keeps what a view can see, as plain data in drawing order.
class SceneCollector {
public:
    SceneCollector();

    void Collect(const View& view);

    const MeshFrame& Meshes() const { return _meshes; }
    // Shadows and marks, which things in the world lie over.
    const TriangleBatch& GroundQuads() const { return _groundQuads; }
    const TriangleBatch& RaisedQuads() const { return _raisedQuads; }

private:
    struct SeenQuads {
        QuadRenderer* renderer = nullptr;
        float depth = 0.0f;
        std::size_t sequence = 0;
    };

    void CollectMask(const View& view);
    void CollectMesh(MeshRenderer& renderer, const View& view);
    void AddShadow(const MeshRenderer& renderer, const View& view);
    void CollectQuads(const View& view);

    Texture _blob;
    MeshFrame _meshes;
    TriangleBatch _groundQuads, _raisedQuads;
    std::vector<SeenQuads> _seenQuads;
    std::vector<glm::vec4> _circles;
};

} // namespace Engine
