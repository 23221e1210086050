#pragma once

#include "engine/core/color.h"
#include "engine/render/model.h"
#include "engine/scene/component.h"

namespace Engine {

// Whatever moves a model's joints. It is asked only when the pose is drawn or read, so an unseen model costs nothing.
class PoseSource {
public:
    // The poses arrive at rest, one to each of the model's joints.
    virtual void SamplePose(std::span<JointPose> poses) = 0;

protected:
    ~PoseSource() = default;
};

// How one copy of a model is tinted. The named properties are "_BaseColor", "_EmissionColor" and "_Cutoff"; any other
// name is logged and changes nothing.
struct Material {
    Color color = COLOR_WHITE;    // multiplies the vertex colours; alpha below 1 makes the model glassy
    Color emission = COLOR_BLACK; // is added to them
    float cutoff = 0.0f;          // how far the model has dissolved: 0 is whole, 1 is gone

    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
};

// Draws a lit model where its object stands. Each renderer has one Material of its own, and tinting it costs no draw
// call: all copies of a model are drawn together.
class MeshRenderer : public Component, public Material {
    DECLARE_COMPONENT(MeshRenderer, Component)

public:
    float outlineWidth = 0.0f; // in world units; an outline doubles the triangles drawn
    Color outlineColor = COLOR_BLACK;
    Color silhouette = COLOR_CLEAR; // unless clear, shows in this colour through solid things that hide it
    float shadow = 0.0f;            // the radius of a soft blob on the ground round the origin
    bool drainable = true;          // loses its colour inside a DrainedZone

    static ActiveList<MeshRenderer>& Enabled();

    Material& GetMaterial() { return *this; }
    const Asset<Model>& GetModel() const { return model; }
    void SetModel(Asset<Model> value);

    // The source must be taken away again before it dies.
    void SetPoseSource(PoseSource* source);
    void InvalidatePose() { _poseIsStale = true; }
    // From the joint's space to the model's. A joint that is not there gives the model's own place.
    Mat4 JointMatrix(int joint);

    // For drawing: a box round the model in any likely pose, and the first three rows of each bone's skinning matrix.
    const Bounds& WorldBounds();
    std::span<const glm::mat3x4> BoneRows();

    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshPose();

    Asset<Model> model;
    ListSlot _slot;
    Bounds _worldBounds;
    std::uint32_t _boundsChangeCount = 0;
    PoseSource* _poseSource = nullptr;
    bool _poseIsStale = true;
    std::vector<JointPose> _poses;
    std::vector<Mat4> _jointMatrices;
    std::vector<glm::mat3x4> _boneRows;
};

} // namespace Engine
