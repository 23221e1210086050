#include "ui_kit/widgets/sign_in_sight.h"

#include "engine/render/camera.h"
#include "engine/scene/define_component.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace Halvora::UI::Util {

DEFINE_COMPONENT(SignInSight)

// A sign of widgets reaches as far as they do; one that is a text by itself, as far as its own rectangle.
std::optional<Vec2> SignInSight::Reach() const {
    std::optional<Vec2> reach;
    for (const GameObject* child : GetGameObject().Children()) {
        const auto* rect = child->GetComponent<RectTransform>();
        if (!rect || !child->IsActiveInHierarchy())
            continue;
        const float scale = child->GetTransform().LocalScale().x;
        const float left = child->GetTransform().LocalPosition().x + rect->LocalRect().min.x * scale;
        const float right = left + rect->LocalRect().size.x * scale;
        reach = reach ? Vec2(std::min(reach->x, left), std::max(reach->y, right)) : Vec2(left, right);
    }
    if (const auto* own = GetComponent<RectTransform>(); !reach && own)
        reach = Vec2(own->LocalRect().min.x, own->LocalRect().Max().x);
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
    const std::optional<Vec2> reach = Reach();
    if (!camera || !reach)
        return;
    const Vec3 origin = transform.Position();
    const Vec3 onScreen = camera->WorldToScreenPoint(origin);
    const auto width = static_cast<float>(camera->PixelWidth());
    if (onScreen.z <= 0 || onScreen.x < 0 || onScreen.x > width)
        return;
    const Vec3 right = camera->GetTransform().Right();
    const float pixelsPerUnit = std::abs(camera->WorldToScreenPoint(origin + right).x - onScreen.x);
    const float pixels = pixelsPerUnit * std::abs(transform.WorldScale().x);
    const float left = onScreen.x + reach->x * pixels;
    const float rightEdge = onScreen.x + reach->y * pixels;
    if (pixelsPerUnit <= 0 || rightEdge - left > width)
        return;
    const float shift = std::max(-left, 0.0F) - std::max(rightEdge - width, 0.0F);
    if (shift == 0)
        return;
    transform.SetPosition(origin + right * (shift / pixelsPerUnit));
    _moved = true;
}

} // namespace Halvora::UI::Util
