#pragma once

#include <span>

namespace Engine {

struct JointPose;
struct ModelClip;

// Overwrites the properties that the clip has keys for, at `time` in seconds.
void SampleJoints(const ModelClip& clip, float time, std::span<JointPose> pose);

JointPose BlendJoint(const JointPose& from, const JointPose& to, float weight);

} // namespace Engine
