#pragma once

#include "engine/render/mesh_renderer.h"

namespace Engine {

struct AnimatorController;
struct LayerPlayback;

// Turns what an animator's layers are playing into the joints of its model, when the renderer asks for them.
class SkeletonPoser final : public PoseSource {
public:
    // Ties the layers' states to the clips and joints of the animator's model; null when it has no skinned one. The
    // layers must outlive the poser.
    static std::unique_ptr<SkeletonPoser> Attach(const Component& animator, std::span<LayerPlayback> layers);
    static void Validate(const Component& animator, const AnimatorController& controller);

    SkeletonPoser(MeshRenderer& renderer, std::span<const LayerPlayback> layers);
    ~SkeletonPoser();

    void Invalidate();
    void SamplePose(std::span<JointPose> poses) override;

private:
    Ref<MeshRenderer> _renderer;
    Asset<Model> _model;
    std::span<const LayerPlayback> _layers;
    std::vector<JointPose> _sampled;
    std::vector<JointPose> _fadingOut;
};

} // namespace Engine
