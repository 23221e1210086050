#pragma once

#include "characters/player/playable_character.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "foundation/behaviour_base.h"

#include <boost/describe/enum.hpp>

namespace Engine {
class CanvasGroup;
class RectTransform;
} // namespace Engine

namespace Tavrel::ArcadeWorld::ForCharacter::Playable {

// A floating stick: its base jumps under the finger wherever its panel is touched, and dragging away from there gives a
// direction and a strength, which go to its target and to the hooks. Lengths are in the viewport's units, and the base
// is anchored at the viewport's lower left corner.
class PanelJoypad : public Halvora::Util::BehaviourBase, public IPointerHandler {
    DECLARE_COMPONENT(PanelJoypad, Halvora::Util::BehaviourBase)

public:
    enum class JoypadVisibleType { Unknown = -1, Invisible = 0, Visible_Activated = 1, Visible_Always = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(JoypadVisibleType, Unknown, Invisible, Visible_Activated, Visible_Always)

    void Init();
    void Release();
    void Calc_Factor();

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    IPlayableCharacter* Target() const { return _target; }
    void SetTarget(IPlayableCharacter* target) { _target = target; }
    JoypadVisibleType VisibleType() const { return _visibleType; }
    void SetVisibleType(JoypadVisibleType type);
    float Alpha() const;
    void SetAlpha(float alpha);

    void BeginInput();
    void DragInput();
    void FinishInput();

    void OnPointerDown(const PointerEvent& eventData) override;
    void OnPointerUp(const PointerEvent& eventData) override;
    void Update() override;
    void Validate() const override;

protected:
    // Where the pointer is now, seen from the base.
    struct Deflection {
        Vec2 offset;
        float radian = 0; // from the screen's up toward its right
        float factor = 0; // 1 at the rim and beyond
    };
    Deflection CurrentDeflection() const;

    virtual void OnInit() {}
    virtual void OnBeginInput() {}
    virtual void OnUpdateMoveFactor(float /*radian*/, float /*factor*/) {}
    virtual void OnFinishMoveFactor(float /*radian*/, float /*factor*/) {}

private:
    Vec2 PointerInViewport() const;
    void MoveKnob(Vec2 offset);
    void ReturnToRest();

    bool _interactable = false;
    JoypadVisibleType _visibleType = JoypadVisibleType::Visible_Activated;
    float _conditionRadius = 15;
    float _limitRadius = 120;
    Ref<CanvasGroup> _group;
    Ref<RectTransform> _viewport;
    Ref<RectTransform> _defaultRoot;
    Ref<RectTransform> _frame;
    Ref<RectTransform> _pad;

    bool _beginInput = false;
    Vec2 _beginPoint;
    float _xFactor = 0;
    float _yFactor = 0;
    Ref<IPlayableCharacter> _target;
};

} // namespace Tavrel::ArcadeWorld::ForCharacter::Playable

namespace Tavrel {
using ArcadeWorld::ForCharacter::Playable::PanelJoypad;
} // namespace Tavrel
