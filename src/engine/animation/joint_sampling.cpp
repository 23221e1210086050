/*
 * Samples the joint tracks of a model clip into poses, and blends two poses of one joint. Each
 * track with keys writes just the one property that it drives, so the rest of a pose keeps what
 * the caller put there.
 */
#include "engine/animation/joint_sampling.h"

#include "engine/render/model.h"

#include <algorithm>

namespace Engine {
namespace {

glm::quat BlendRotation(const glm::quat& from, const glm::quat& to, float weight) {
    // A quaternion and its negative are the same rotation; flipping one when they point apart
    // makes the blend take the shorter way.
    const float side = glm::dot(from, to) < 0 ? -1.0f : 1.0f;
    return glm::normalize(from * (1 - weight) + to * (side * weight));
}

glm::quat AsRotation(const glm::vec4& value) {
    // The tracks keep w last, while GLM's constructor takes it first.
    return {value.w, value.x, value.y, value.z};
}

void SampleTrack(const JointTrack& track, float time, JointPose& pose) {
    // The first key after the time. With keys at 0, 1 and 2, a time of 1.25 gives later 2, from 1,
    // to 2 and weight 0.25. Before the first key or past the last, from equals to, which also
    // avoids dividing by zero.
    const size_t later = static_cast<size_t>(std::ranges::upper_bound(track.times, time) - track.times.begin());
    const size_t from = std::max<size_t>(later, 1) - 1;
    const size_t to = std::min(later, track.times.size() - 1);
    const float weight =
        from == to || track.stepped ? 0 : (time - track.times[from]) / (track.times[to] - track.times[from]);
    if (track.property == JointTrack::Property::Rotation) {
        pose.rotation = BlendRotation(AsRotation(track.values[from]), AsRotation(track.values[to]), weight);
        return;
    }
    (track.property == JointTrack::Property::Position ? pose.position : pose.scale) =
        glm::mix(track.values[from], track.values[to], weight);
}

} // namespace

void SampleJoints(const ModelClip& clip, float time, std::span<JointPose> pose) {
    for (const JointTrack& track : clip.tracks) {
        if (!track.times.empty()) {
            SampleTrack(track, time, pose[static_cast<size_t>(track.joint)]);
        }
    }
}

JointPose BlendJoint(const JointPose& from, const JointPose& to, float weight) {
    if (weight >= 1) {
        return to;
    }
    return {glm::mix(from.position, to.position, weight), BlendRotation(from.rotation, to.rotation, weight),
            glm::mix(from.scale, to.scale, weight)};
}

} // namespace Engine
