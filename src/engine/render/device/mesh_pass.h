#pragma once

#include "engine/render/device/device_cache.h"
#include "engine/render/device/device_mesh.h"
#include "engine/render/device/mesh_frame.h"
#include "engine/render/device/shader_program.h"
#include "engine/render/frame_stats.h"
#include "engine/render/view.h"

#include <optional>

namespace Engine {

// Draws lit models. All copies of a model that need the same program go into one instanced draw call, animated ones
// too. Solid models are drawn before the ground that they hide, see-through ones from far to near. A model with a
// silhouette follows the other solids, so that only they count as hiding it.
class MeshPass {
public:
    explicit MeshPass(FrameStats& stats);

    bool IsValid() { return Program(0).IsValid(); }
    // The frame must live until both draws are done.
    void Begin(const MeshFrame& frame, const View& view);
    void DrawSolid();
    void DrawSeeThrough();
    void EndFrame();

private:
    enum Feature : unsigned {
        SKINNED = 1,
        OUTLINE = 2,
        DISSOLVE = 4,
        DRAINED = 8,
        SILHOUETTE = 16,
        FEATURE_COMBINATIONS = 32
    };

    // A see-through model lays its depth down first, so that the parts inside it do not show.
    enum class Skins { All, Nearest };

    struct Item {
        const MeshDraw* draw = nullptr;
        unsigned features = 0;
        bool patched = false;
        bool mirrored = false;
    };

    static Item Classify(const MeshDraw& draw);
    static std::size_t BatchLength(std::span<const Item> items);

    const ShaderProgram& Program(unsigned features);
    void DrawAll(std::span<const Item> items, Skins skins);
    void DrawSilhouettes();
    void UploadInstances(std::span<const Item> batch);
    void Submit(const Item& first, std::size_t count, DeviceMesh::Form form);

    FrameStats& _stats;
    std::array<std::optional<ShaderProgram>, FEATURE_COMBINATIONS> _programs;
    DeviceCache<DeviceMesh> _surfaces, _hulls;
    GlBuffer _frameBuffer, _boneBuffer, _instanceBuffer;
    glm::mat4 _viewProjection{1.0f};
    std::vector<Item> _solid, _silhouetted, _seeThrough;
    std::vector<MeshInstance> _instances;
    std::array<glm::vec4, 1024> _boneRows{}; // as much as every device lets a uniform block hold
};

} // namespace Engine
