#pragma once

#include "engine/animation/easing.h"
#include "engine/core/math.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Component;
class DataNode;
class GameObject;

// A call that a clip makes, at `time` in 0..1 of its length, to the method of that name on the components of the
// object that plays it. The method's parameter, if it has one, picks the value.
struct ClipEvent {
    float time = 0;
    std::string call;
    int intValue = 0;
    float floatValue = 0;
    std::string text;

    void Send(GameObject& object) const;
};
BOOST_DESCRIBE_STRUCT(ClipEvent, (), (time, call, intValue, floatValue, text))

// [seconds, value..., "Easing"]. The value is one to four numbers (one stands for all), a bool or a "#colour". The
// optional easing replaces the track's on the way to this key.
struct ClipKey {
    float time = 0;
    Vec4 value;
    std::optional<Easing> ease;

    void Read(const DataNode& node);
};

// The keys of one property of the object at `path` below the player (none: the player's own object). A property is
// "position", "rotation" or "scale" (all local), "active", or "Component.field" for a float, bool, vector or colour
// field; one more ".x" to ".w" or ".r" to ".a" picks a single channel. An object takes one rotation track.
struct ClipTrack {
    std::string path;
    std::string property;
    Easing ease = Easing::Linear;
    std::vector<ClipKey> keys;

    Vec4 Sample(float seconds, bool holdKeys) const;
    void Read(const DataNode& node);
};
BOOST_DESCRIBE_STRUCT(ClipTrack, (), (path, property, ease, keys))

// Motion for UI and props, `X.clip.json`. It lasts until its last key unless it has a "length".
//
//     {"loop": false,
//      "tracks": [{"path": "Icon", "property": "scale", "ease": "Out", "keys": [[0, 1], [0.1, 1.3], [0.3, 1,
//      "OutBack"]]},
//                 {"property": "CanvasGroup._alpha", "keys": [[0.2, 1], [0.3, 0]]}],
//      "events": [{"time": 1, "call": "Close"}]}
struct KeyframeClip {
    static constexpr std::string_view EXTENSIONS[] = {".clip.json"};

    float length = 0;
    bool loop = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;

    void Read(const DataNode& node);
    // Reports, as the player's problems, every track and event that finds nothing to act on.
    void Validate(const Component& player) const;

protected:
    void Complete(const DataNode& node);
};
BOOST_DESCRIBE_STRUCT(KeyframeClip, (), (length, loop, tracks, events))

} // namespace Engine
