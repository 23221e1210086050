/*
 * Turns the autoplayer's wishes into touches of one finger and frames that pass. Frame asks for
 * the goal before it steps the driver, so GoalReached can come out of steering, waiting or tapping
 * alike. The finger on the joypad stays down from one Steer to the next, and waiting, flicking and
 * scrolling lift it first.
 */
#include "drive/autoplay/controls.h"

#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"

namespace Drive {
namespace {

using namespace Engine;

// A person needs a moment for every tap, and screens need one to open.
constexpr double TAP_SECONDS = 0.5;
constexpr int MAX_SCROLLS = 12;

Vec2 JoypadCenter() {
    return Vec2(Screen::Size()) * Vec2(0.5F, 0.35F);
}

// The camera looks north, so the ground's axes are the screen's.
Vec2 StickOffset(Vec3 direction) {
    // The direction's length is dropped: on a screen 1000 pixels wide the offset is 200 pixels
    // whichever way it points.
    return Normalized(Vec2(direction.x, direction.z)) * (static_cast<float>(Screen::Width()) * 0.2F);
}

} // namespace

void Controls::Frame() {
    if (_goal())
        throw GoalReached();
    _driver.Frame();
}

void Controls::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Controls::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
    Lift();
    const double deadline = Time::Now() + limitSeconds;
    while (!condition() && Time::Now() < deadline)
        Frame();
    // Asked once more, since the last frame may have met the condition just as the time ran out.
    return condition();
}

void Controls::Steer(Vec3 direction) {
    // After a Lift the first call only presses the centre, and the direction takes effect from the
    // next call on.
    if (Input::IsPointerHeld())
        Input::QueuePointerMove(JoypadCenter() + StickOffset(direction));
    else
        Input::QueuePointerPress(JoypadCenter());
    Frame();
}

void Controls::Lift() {
    if (Input::IsPointerHeld())
        _driver.Release();
}

bool Controls::Tap(GameObject* button) {
    if (!button || !button->IsActiveInHierarchy())
        return false;
    // Scrolling lets frames pass, so the target is tested again before each round.
    const Ref<GameObject> target = button;
    for (int scrolls = 0; target && scrolls < MAX_SCROLLS; ++scrolls) {
        if (const std::optional<ReachableButton> reach = UiSystem::Reach(*target)) {
            _driver.Tap(reach->point);
            Wait(TAP_SECONDS);
            return true;
        }
        ScrollTo(*target);
    }
    return false;
}

bool Controls::Tap(std::string_view buttonName) {
    const std::optional<ReachableButton> button = Driver::FindButton(buttonName);
    return button && Tap(button->object);
}

bool Controls::Flick(std::string_view buttonName, Vec3 direction) {
    const std::optional<ReachableButton> button = Driver::FindButton(buttonName);
    if (!button)
        return false;
    Lift();
    _driver.Press(button->point);
    _driver.Move(button->point + StickOffset(direction) * 0.5F);
    _driver.Wait(TAP_SECONDS);
    _driver.Release();
    return true;
}

void Controls::ScrollTo(GameObject& item) {
    const auto* list = item.GetComponentInParent<ScrollView>();
    if (!list)
        return;
    const Rect view = list->Viewport().WorldRect();
    // The finger strays at most 40% of the view's height from its centre. In a view 500 high, an
    // item 450 off takes drags of 200, 200 and 50 if the list follows the finger, which is why Tap
    // goes round several times.
    const float reach = view.size.y * 0.4F;
    const float shift =
        std::clamp(view.Center().y - item.GetComponent<RectTransform>()->WorldRect().Center().y, -reach, reach);
    Lift();
    _driver.Press(view.Center());
    for (const float part : {0.25F, 0.5F, 1.0F})
        _driver.Move(view.Center() + Vec2(0, shift * part));
    // Resting before letting go keeps the list from coasting on.
    _driver.Wait(TAP_SECONDS);
    _driver.Release();
}

} // namespace Drive
