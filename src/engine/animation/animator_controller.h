#pragma once

#include "engine/animation/keyframe_clip.h"
#include "engine/core/asset.h"

namespace Engine {

// A float, or a bool as 0 or 1.
struct AnimatorParameter {
    std::string name;
    float value = 0;
};
BOOST_DESCRIBE_STRUCT(AnimatorParameter, (), (name, value))

// A parameter as the data names it, and where the controller keeps it.
struct ParameterUse {
    std::string name;
    int index = -1;

    void Read(const DataNode& node);
};

// Leads to another state of the layer, over `fade` seconds, once all that it names holds: the bool `when` is set,
// the bool `unless` is not, the state has played to `exitTime` (0..1). One that names nothing waits for the end.
struct AnimatorTransition {
    std::string to;
    ParameterUse when;
    ParameterUse unless;
    std::optional<float> exitTime;
    float fade = 0;

    int target = 0;
};
BOOST_DESCRIBE_STRUCT(AnimatorTransition, (), (to, when, unless, exitTime, fade))

// What a layer can be doing. A state is one of:
// - a clip of the model: `clip`, by default the state's name; a `length` stretches it to that many seconds;
// - keyframes (see KeyframeClip): `tracks` in place, or the resource `clipFile`;
// - `empty`: it moves nothing, and the layers beneath show.
struct AnimatorState : KeyframeClip {
    std::string name;
    std::string clip;
    Asset<KeyframeClip> clipFile;
    bool empty = false;
    float speed = 1;
    ParameterUse speedParameter;
    // Replaces the layer's.
    std::optional<std::vector<std::string>> mask;
    std::vector<AnimatorTransition> transitions;

    int hash = 0;

    bool PlaysModelClip() const { return !empty && tracks.empty(); }
    void Read(const DataNode& node);
};
BOOST_DESCRIBE_STRUCT(AnimatorState, (KeyframeClip),
                      (name, clip, clipFile, empty, speed, speedParameter, mask, transitions))

// Plays one state at a time, beginning with its first. On the joints of its `mask` (those named and all below them;
// none means every joint) it overrides the layers before it, but only while the bool `when`, if it names one, is set.
struct AnimatorLayer {
    std::string name;
    std::vector<std::string> mask;
    ParameterUse when;
    ParameterUse speedParameter;
    std::vector<AnimatorState> states;

    // -1 when there is none.
    int FindState(int hash) const;
};
BOOST_DESCRIBE_STRUCT(AnimatorLayer, (), (name, mask, when, speedParameter, states))

// The states of an Animator, `X.animator.json`. It names clips and joints but no model, and times its events as
// fractions of a clip, so one controller serves every model with the same names.
//
//     {"parameters": [{"name": "MoveSpeed", "value": 1}, {"name": "Stunned"}],
//      "layers": [
//        {"states": [{"name": "Idle", "loop": true}, {"name": "Move", "loop": true, "speedParameter": "MoveSpeed"}]},
//        {"states": [
//          {"name": "Idle", "empty": true},
//          {"name": "Attack", "mask": ["Spine"], "events": [{"time": 0.4, "call": "Strike", "intValue": 1}]},
//          {"name": "Die", "transitions": [{"to": "Dizzy", "when": "Stunned", "exitTime": 1, "fade": 0.2}]},
//          {"name": "Dizzy", "loop": true, "tracks": [{"path": "Stars", "property": "rotation.y", "keys": [[0, 0], [1,
//          360]]}]}]}]}
struct AnimatorController {
    static constexpr std::string_view EXTENSIONS[] = {".animator.json"};

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    // -1 when there is none.
    int FindParameter(std::string_view name) const;
    void Read(const DataNode& node);
};
BOOST_DESCRIBE_STRUCT(AnimatorController, (), (parameters, layers))

} // namespace Engine
