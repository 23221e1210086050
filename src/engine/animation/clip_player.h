#pragma once

#include "engine/animation/animated_property.h"
#include "engine/animation/playhead.h"
#include "engine/scene/component.h"

namespace Engine {

// Plays one KeyframeClip: by itself whenever it is enabled if `autoPlay` is set, otherwise when told to. What the clip
// moved stays as it was left.
class ClipPlayer final : public Component {
    DECLARE_COMPONENT(ClipPlayer, Component)

public:
    // From the start. Does nothing while the player is off.
    void Play();
    void Stop();
    bool IsPlaying() const { return _slot.IsListed(); }

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Validate() const override;

private:
    friend class Animation;

    void Advance(float deltaTime);
    void Show();

    Asset<KeyframeClip> _clip;
    bool _autoPlay = false;
    float _speed = 1;

    std::optional<std::vector<AnimatedProperty>> _properties;
    Playhead _playhead;
    ListSlot _slot;
};

} // namespace Engine
