#pragma once

#include "engine/scene/component.h"

namespace Engine {

// Fades a branch of widgets as one, and can make its buttons inert or let the pointer through it.
class CanvasGroup final : public Component {
    DECLARE_COMPONENT(CanvasGroup, Component)

public:
    float Alpha() const { return Clamp01(_alpha); }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocksRaycasts) { _blocksRaycasts = blocksRaycasts; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

} // namespace Engine
