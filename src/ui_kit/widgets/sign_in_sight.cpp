#include "ui_kit/widgets/sign_in_sight.h"

#include "engine/render/camera.h"
#include "engine/scene/define_component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "ui_kit/widgets/hud_cover.h"

#include <algorithm>
#include <cmath>

namespace Halvora::UI::Util {

DEFINE_COMPONENT(SignInSight)

void SignInSight::Awake() {
    _fade = GetComponent<CanvasGroup>();
    if (!_fade)
        _fade = &GetGameObject().AddComponent<CanvasGroup>();
}

// A sign of widgets reaches as far as they do; one that is a text by itself, as far as its own rectangle.
std::optional<Rect> SignInSight::Reach() const {
    std::optional<Rect> reach;
    for (const GameObject* child : GetGameObject().Children()) {
        const auto* rect = child->GetComponent<RectTransform>();
        if (!rect || !child->IsActiveInHierarchy())
            continue;
        const Vec2 scale = child->GetTransform().LocalScale();
        const Rect local = rect->LocalRect();
        const Rect placed{Vec2(child->GetTransform().LocalPosition()) + local.min * scale, local.size * scale};
        reach = reach ? reach->Union(placed) : placed;
    }
    if (const auto* own = GetComponent<RectTransform>(); !reach && own)
        reach = own->LocalRect();
    return reach;
}

void SignInSight::LateUpdate() {
    Transform& transform = GetTransform();
    if (!_restPosition)
        _restPosition = transform.LocalPosition();
    else if (_moved)
        transform.SetLocalPosition(*_restPosition);
    _moved = false;

    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    const Vec3 origin = transform.Position();
    const Vec3 onScreen = camera->WorldToScreenPoint(origin);
    const auto width = static_cast<float>(camera->PixelWidth());
    const auto height = static_cast<float>(camera->PixelHeight());
    // Most signs are far out of sight, where none of this matters.
    if (onScreen.z <= 0 || std::abs(onScreen.x - width / 2) > width || std::abs(onScreen.y - height / 2) > height)
        return;
    const std::optional<Rect> reach = Reach();
    if (!reach)
        return;
    const Vec3 right = camera->GetTransform().Right();
    const float pixelsPerUnit = std::abs(camera->WorldToScreenPoint(origin + right).x - onScreen.x);
    if (pixelsPerUnit <= 0)
        return;
    Rect shown{Vec2(onScreen) + reach->min * pixelsPerUnit * std::abs(transform.WorldScale().x),
               reach->size * pixelsPerUnit * std::abs(transform.WorldScale().x)};

    if (shown.size.x > width)
        return FadeUnder(shown, false);
    // Beyond a side it stays where it hangs; cut by that side, it would show a sliver of its words.
    if (onScreen.x < 0 || onScreen.x > width)
        return FadeUnder(shown, shown.min.x < 0 || shown.Max().x > width);
    float shift = std::max(-shown.min.x, 0.0F) - std::max(shown.Max().x - width, 0.0F);
    // Aside from a widget at the screen's side, as long as it still hangs over its object.
    if (const Rect* cover = HudCover::Overlapping(Rect{shown.min + Vec2(shift, 0), shown.size})) {
        const float aside = cover->Center().x > width / 2 ? cover->min.x - (shown.Max().x + shift)
                                                          : cover->Max().x - (shown.min.x + shift);
        const Rect moved{shown.min + Vec2(shift + aside, 0), shown.size};
        if (std::abs(shift + aside) < shown.size.x / 2 && moved.min.x >= 0 && moved.Max().x <= width &&
            !HudCover::Overlapping(moved))
            shift += aside;
    }
    if (shift != 0) {
        transform.SetPosition(origin + right * (shift / pixelsPerUnit));
        shown.min.x += shift;
        _moved = true;
    }
    FadeUnder(shown, false);
}

void SignInSight::FadeUnder(const Rect& shown, bool isCut) {
    if (_fade)
        _fade->SetAlpha(isCut || HudCover::Overlapping(shown) ? 0.0F : 1.0F);
}

} // namespace Halvora::UI::Util
