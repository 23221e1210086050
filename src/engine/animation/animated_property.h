#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

class Component;
class GameObject;
struct ClipTrack;
struct KeyframeClip;

// One track of a keyframed clip, tied to the thing that it moves. It remembers the value that it found there.
class AnimatedProperty {
public:
    // Reports each track that names nothing as the player's problem, and leaves it out.
    static std::vector<AnimatedProperty> FindAll(const Component& player, const KeyframeClip& clip);

    void Apply(float seconds) const;
    void Restore() const;

private:
    enum class Kind { Position, Rotation, Scale, Active, Numbers, Flag };

    static std::optional<AnimatedProperty> Find(const Component& player, const ClipTrack& track);
    bool BindToObject(std::string_view property);
    bool BindToField(std::string_view componentName, std::string_view fieldName);
    Vec4 Get() const;
    void Set(Vec4 value) const;

    const ClipTrack* _track = nullptr;
    Ref<GameObject> _object;
    Ref<Component> _component;
    void* _field = nullptr;
    Kind _kind = Kind::Position;
    int _width = 3;
    std::optional<int> _channel;
    bool _isOnPlayer = false;
    Vec4 _original;
};

} // namespace Engine
