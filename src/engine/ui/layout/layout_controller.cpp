/*
 * Keeps the enabled controllers in a list and rebuilds their layouts on ApplyAll. Each tree is
 * entered at its topmost controller, and recursion through enabled groups reaches the rest.
 */
#include "engine/ui/layout/layout_controller.h"

#include "engine/scene/define_component.h"
#include "engine/ui/enabled_component.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"

namespace Engine {
namespace {

[[clang::no_destroy]] ActiveList<LayoutController> controllers;

// Whether rebuilding starts with this controller, rather than reaching it from its neighbour or its parent.
bool StartsARebuild(const LayoutController& controller) {
    const GameObject& object = controller.GetGameObject();
    if (object.Parent() && EnabledComponent<LayoutGroup>(*object.Parent()))
        return false;
    // Where a group and a fitter share an object, only the group starts, or the object would be
    // rebuilt twice.
    const LayoutController* group = EnabledComponent<LayoutGroup>(object);
    return !group || group == &controller;
}

} // namespace

DEFINE_COMPONENT(LayoutController)

void LayoutController::OnEnable() {
    controllers.Add(*this, _slot);
}

void LayoutController::OnDisable() {
    controllers.Remove(_slot);
}

void LayoutController::ApplyAll() {
    controllers.ForEach([](LayoutController& controller) {
        if (StartsARebuild(controller))
            RebuildLayout(controller.GetGameObject());
    });
}

void RebuildLayout(GameObject& object) {
    auto* group = EnabledComponent<LayoutGroup>(object);
    if (group) {
        // The order matters: children get their sizes before they fit their own contents, the
        // fitter then measures the finished children, and placing them comes last because it needs
        // this object's final rectangle.
        group->SizeChildren();
        for (GameObject* child : object.Children())
            if (child->IsActiveSelf())
                RebuildLayout(*child);
    }
    if (auto* fitter = EnabledComponent<ContentSizeFitter>(object))
        fitter->Fit();
    if (group)
        group->PlaceChildren();
}

} // namespace Engine
