/*
 * Keeps the enabled listeners in the order they were enabled and turns world positions into the
 * space of the last one.
 */
#include "engine/audio/audio_listener.h"

#include "engine/scene/define_component.h"

namespace Engine {
namespace {

std::vector<const AudioListener*> enabledListeners;

} // namespace

DEFINE_COMPONENT(AudioListener)

Vec3 AudioListener::ToListenerSpace(Vec3 position) {
    if (enabledListeners.empty())
        return position;
    const Transform& ears = enabledListeners.back()->GetTransform();
    // Position comes off before rotation, so a sound at the ears gives zero.
    return glm::inverse(ears.Rotation()) * (position - ears.Position());
}

void AudioListener::OnEnable() {
    enabledListeners.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(enabledListeners, this);
}

} // namespace Engine
