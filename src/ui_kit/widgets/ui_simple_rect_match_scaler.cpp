/*
 * On start, divides one side of the parent's size by its own and sets the result as its local
 * scale; without a parent or either RectTransform it logs an error and keeps its scale.
 */
#include "ui_kit/widgets/ui_simple_rect_match_scaler.h"

#include "engine/core/log.h"
#include "engine/scene/define_component.h"
#include "engine/ui/rect_transform.h"

namespace Halvora::UI {

DEFINE_COMPONENT(UISimpleRectMatchScaler, _matchMode)

void UISimpleRectMatchScaler::Start() {
    const auto fail = [this](std::string_view problem) {
        Log::Error("[UISimpleRectMatchScaler.Start] {} name: {}", problem, GetGameObject().Name());
    };
    const GameObject* parent = GetGameObject().Parent();
    if (!parent)
        return fail("부모를 찾을 수 없습니다.");
    const auto* parentRect = parent->GetComponent<RectTransform>();
    if (!parentRect)
        return fail("부모의 RectTransform 을 찾을 수 없습니다.");
    const auto* ownRect = GetComponent<RectTransform>();
    if (!ownRect)
        return fail("자신의 RectTransform 을 찾을 수 없습니다.");
    GetTransform().SetLocalScale(Vec3(ScaleFor(ownRect->Size(), parentRect->Size())));
}

float UISimpleRectMatchScaler::ScaleFor(Vec2 own, Vec2 parent) const {
    const Vec2 excess = own - parent;
    // In Expand, 300 by 200 inside 200 by 150 sticks out by 100 and 50, so width decides and the
    // scale is 200 / 300. Equal excess also takes width.
    const bool byHeight = _matchMode == EMatchMode::Expand ? excess.x < excess.y : _matchMode == EMatchMode::Height;
    const int axis = byHeight ? 1 : 0;
    return own[axis] == 0 ? 1 : parent[axis] / own[axis];
}

} // namespace Halvora::UI
