#pragma once

#include "characters/hud/hud_owner.h"
#include "common/time/game_timer.h"
#include "engine/scene/component.h"
#include "foundation/pool/pool_object.h"

#include <array>
#include <optional>

namespace Engine {
class CanvasGroup;
class RectTransform;
class Text;
} // namespace Engine
namespace Tavrel::Battle::UI {
class HpBar;
}

namespace Tavrel::ArcadeWorld::CharacterHUD {

// The HP bar and level text over a unit's head. While any of it shows, it follows its owner across the screen.
class CharacterHUDBase : public Component, public Halvora::Util::IPoolObject {
    DECLARE_COMPONENT(CharacterHUDBase, Component)

public:
    void Init();
    // Everything hidden, and the damage gauge full.
    void ResetProperties();
    void SetOwner(IHUDOwner* owner);

    virtual bool IsShow() const;
    void SetVisible_LevelText(bool visible);
    bool IsShowBurningIcon() const;
    void SetIsShowBurningIcon(bool show);

    // With an infinite time the bar stays.
    void ShowHpBar(float remainHpRate, float turnOffTime);
    void HideHpBar();
    // With a time of 0 or less the text stays.
    void ShowLvText(int level, float durationTime);
    void HideLvText() { SetVisible_LevelText(false); }
    void HideAll();

    void OnGenerate() override { Init(); }
    void OnGet() override;
    void OnReturn() override { SetObjectActive(false); }
    void LateUpdate() override;
    // Has every part that it needs. Its maker makes no copy of a template that does not.
    bool IsComplete() const;
    void Validate() const override;

protected:
    // The rectangles of the parts that show, in their order.
    struct ShownParts {
        std::array<const RectTransform*, 3> rects{};
        std::size_t count = 0;
    };
    // What shows of it on the screen, in pixels, if anything does.
    std::optional<Rect> ShownRect() const;
    virtual void CollectShown(ShownParts& parts) const;
    // Adds a part if it is showing.
    static void AddShown(ShownParts& parts, const GameObject& part);
    bool StaysInSight() const { return _staysInSight; }
    Rect BarRect() const;
    // Hidden, for the present, under a widget of the HUD.
    bool IsCovered() const;

    virtual void _Update() {} // NOLINT(bugprone-virtual-near-miss): a hook of its own, not Component::Update
    virtual void _ShowHPBar() {}
    virtual void _HideHPBar() {}

private:
    // Moves it by what it must to show `shown` whole; tells whether it moved.
    bool StayInSight(Rect shown, bool outOfCovers);

    Ref<Tavrel::Battle::UI::HpBar> _hpBar;
    Ref<Text> _levelText;
    // A boss's bar keeps inside the screen's sides and out from under the HUD's widgets. Any other HUD, and a boss's
    // that shows no bar, fades out while a widget covers part of it, rather than peek out from under it.
    bool _staysInSight = false;
    Ref<CanvasGroup> _fade;

    Ref<IHUDOwner> _owner;
    GameTimer _showlevelTextTimer;
    bool _isInit = false;
};

} // namespace Tavrel::ArcadeWorld::CharacterHUD

namespace Tavrel {
using ArcadeWorld::CharacterHUD::CharacterHUDBase;
} // namespace Tavrel
