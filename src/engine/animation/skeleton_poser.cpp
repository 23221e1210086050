/*
 * Ties the states of an animator's layers to the clips and joints of its skinned model, and builds
 * the model's pose from them. Attach does the binding and makes the poser, which registers itself
 * with the renderer as its pose source. SamplePose then reads the layers through a span, so it
 * sees their playback as it is at that moment, and lays them over one another from first to last.
 * The two scratch buffers hold one entry per joint of the model that was bound.
 */
#include "engine/animation/skeleton_poser.h"

#include "engine/animation/animator.h"
#include "engine/animation/joint_sampling.h"
#include "engine/animation/layer_playback.h"

#include <fmt/format.h>

namespace Engine {
namespace {

// A state whose clip the model lacks still takes time and sends its events, so that play goes on.
constexpr float MISSING_CLIP_SECONDS = 1;

MeshRenderer* FindSkin(const Component& animator) {
    for (MeshRenderer* renderer : animator.GetGameObject().GetComponentsInChildren<MeshRenderer>(true)) {
        const bool isSkinned = renderer->GetModel() && renderer->GetModel()->IsSkinned();
        // A model under a nested Animator belongs to that one, so the nearest Animator above it
        // must be this one.
        if (isSkinned && renderer->GetGameObject().GetComponentInParent<Animator>() == &animator)
            return renderer;
    }
    return nullptr;
}

const std::vector<std::string>& MaskNames(const AnimatorLayer& layer, const AnimatorState& state) {
    // A state's own mask replaces the layer's instead of adding to it; if it is empty, the state
    // moves all joints.
    return state.mask ? *state.mask : layer.mask;
}

std::vector<bool> MaskOf(const Model& model, const std::vector<std::string>& names) {
    std::vector<bool> mask(names.empty() ? 0 : model.joints.size());
    for (std::size_t i = 0; i < mask.size(); ++i) {
        const Joint& joint = model.joints[i];
        // A named joint brings along everything below it: for a chain of hips, spine and arm,
        // naming the spine gives false, true, true. One pass is enough only while parents stand
        // before their children in the list.
        mask[i] = (joint.parent >= 0 && mask[joint.parent]) || std::ranges::find(names, joint.name) != names.end();
    }
    return mask;
}

void BindToModel(BoundState& bound, const AnimatorLayer& layer, const Model* model) {
    if (!bound.state->PlaysModelClip())
        return;
    bound.clip = model ? model->FindClip(bound.state->clip) : nullptr;
    // A length that is already set wins over the clip's duration.
    if (bound.length <= 0)
        bound.length = bound.clip ? bound.clip->duration : MISSING_CLIP_SECONDS;
    if (bound.clip)
        bound.mask = MaskOf(*model, MaskNames(layer, *bound.state));
}

// An unmasked clip at full weight overwrites every joint, so whatever the layers beneath produce
// would be lost.
bool HidesLayersBeneath(const LayerPlayback& layer) {
    return layer.isShown && layer.weight >= 1 && layer.current->clip && layer.current->mask.empty();
}

void Overlay(const Model& model, const BoundState& bound, const Playhead& playhead, std::span<JointPose> sampled,
             std::span<JointPose> poses) {
    if (!bound.clip)
        return;
    // Starting from the rest pose keeps values of an earlier sampling out of the properties that
    // this clip has no keys for.
    std::ranges::transform(model.joints, sampled.begin(), &Joint::rest);
    // Scaled by the clip's own duration, not the state's length: halfway through the state is
    // second 1 of a 2 second clip, however long the state lasts.
    SampleJoints(*bound.clip, playhead.Seconds(*bound.state, bound.clip->duration), sampled);
    for (std::size_t i = 0; i < poses.size(); ++i)
        if (bound.mask.empty() || bound.mask[i])
            poses[i] = sampled[i];
}

} // namespace

std::unique_ptr<SkeletonPoser> SkeletonPoser::Attach(const Component& animator, std::span<LayerPlayback> layers) {
    MeshRenderer* skin = FindSkin(animator);
    // Runs without a skin too, because the states still need a length to play by.
    for (LayerPlayback& layer : layers)
        for (BoundState& bound : layer.states)
            BindToModel(bound, *layer.layer, skin ? skin->GetModel().get() : nullptr);
    return skin ? std::make_unique<SkeletonPoser>(*skin, layers) : nullptr;
}

void SkeletonPoser::Validate(const Component& animator, const AnimatorController& controller) {
    const MeshRenderer* skin = FindSkin(animator);
    for (const AnimatorLayer& layer : controller.layers) {
        for (const AnimatorState& state : layer.states) {
            if (!state.PlaysModelClip())
                continue;
            // Without a skin every further state of this kind would fail alike, so one report ends
            // the check.
            if (!skin)
                return animator.ReportProblem(
                    fmt::format("state \"{}\" is not empty, yet has neither tracks nor a skinned model", state.name));
            if (!skin->GetModel()->FindClip(state.clip))
                animator.ReportProblem(fmt::format("its model has no clip \"{}\"", state.clip));
            for (const std::string& joint : MaskNames(layer, state))
                if (skin->GetModel()->FindJoint(joint) < 0)
                    animator.ReportProblem(fmt::format("its model has no joint \"{}\" to mask", joint));
        }
    }
}

SkeletonPoser::SkeletonPoser(MeshRenderer& renderer, std::span<const LayerPlayback> layers)
    : _renderer(&renderer),
      _model(renderer.GetModel()),
      _layers(layers),
      _sampled(_model->joints.size()),
      _fadingOut(_model->joints.size()) {
    renderer.SetPoseSource(this);
}

SkeletonPoser::~SkeletonPoser() {
    // Withdraws the registration made in the constructor, which would otherwise point to a
    // destroyed poser.
    if (_renderer)
        _renderer->SetPoseSource(nullptr);
}

void SkeletonPoser::Invalidate() {
    if (_renderer)
        _renderer->InvalidatePose();
}

void SkeletonPoser::SamplePose(std::span<JointPose> poses) {
    // The clips, masks and buffers fit only the model that was bound; after a change of model the
    // poses are left as they came.
    if (_renderer->GetModel() != _model)
        return;
    // Finds the topmost layer that hides the others, so that sampling can start there. Layer 0 has
    // nothing beneath it and is not tested.
    std::size_t lowest = 0;
    for (std::size_t i = 1; i < _layers.size(); ++i)
        if (HidesLayersBeneath(_layers[i]))
            lowest = i;

    for (const LayerPlayback& layer : _layers.subspan(lowest)) {
        if (!layer.isShown)
            continue;
        const bool isFading = layer.weight < 1;
        if (isFading) {
            // Must be copied before the current state is laid over poses, so that both sides of
            // the fade start from the same result of the layers below. A joint that neither state
            // moves then blends with its equal and stays put.
            std::ranges::copy(poses, _fadingOut.begin());
            Overlay(*_model, *layer.previous, layer.previousPlayhead, _sampled, _fadingOut);
        }
        Overlay(*_model, *layer.current, layer.playhead, _sampled, poses);
        for (std::size_t i = 0; isFading && i < poses.size(); ++i)
            poses[i] = BlendJoint(_fadingOut[i], poses[i], layer.weight);
    }
}

} // namespace Engine
