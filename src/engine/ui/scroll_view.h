#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace Engine {

class RectTransform;

// Lets the pointer drag its content about within its viewport, which is its own rectangle unless another is named. The
// content coasts when let go, and stretches past its ends and springs back. Content smaller than the viewport rests
// where its pivot says.
class ScrollView : public Component, public IDragHandler {
    DECLARE_COMPONENT(ScrollView, Component)

public:
    ScrollView() = default;

    RectTransform* Content() const { return _content; }
    RectTransform& Viewport() const;

    // Canvas units a second.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = Vec2(0); }

    // 0 shows the content's left or bottom end, 1 its right or top end. Setting one lays the content out first and
    // stops the coasting along that axis.
    Vec2 NormalizedPosition() const;
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }

    // Raised with the normalised position after every frame in which the content has moved.
    Event<Vec2>& OnValueChanged() { return _valueChanged; }

    void OnPrepareDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void LateUpdate() override;
    void OnDisable() override;
    void Validate() const override;

protected:
    ScrollView(bool horizontal, bool vertical) : _horizontal(horizontal), _vertical(vertical) {}

private:
    // The anchored positions of the content at which it shows its two ends; `highest` shows the left or the bottom.
    struct Range {
        Vec2 lowest;
        Vec2 highest;
    };

    Range Travel() const;
    Vec2 MovingAxes() const { return {_horizontal, _vertical}; }
    void SetNormalizedPosition(int axis, float position);
    void Coast(float seconds);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    // The share of its speed that coasting content keeps after a second.
    float _decelerationRate = 0.135F;

    Event<Vec2> _valueChanged;
    Vec2 _velocity{0};
    Vec2 _lastPosition{0};
    // From the pointer to the content, in the viewport's space.
    Vec2 _grip{0};
    bool _isDragging = false;
};

} // namespace Engine
