/*
 * Keeps the enabled drained zones and the controller that was enabled last, and lets a pool hand
 * its masks to a controller. Handed masks show only after that controller's RefreshShaderData.
 */
#include "engine/render/radial_mask.h"

#include "engine/scene/define_component.h"

namespace Engine {
namespace {

Ref<RadialMaskController> currentController;

} // namespace

DEFINE_COMPONENT(DrainedZone, radius, edge)
DEFINE_COMPONENT(RadialMask, radius, edge)
DEFINE_COMPONENT(RadialMaskController, drainedTint, edgeColor)
DEFINE_COMPONENT(RadialMaskPool, controller, maskObjects)

ActiveList<DrainedZone>& DrainedZone::Enabled() {
    [[clang::no_destroy]] static ActiveList<DrainedZone> enabled;
    return enabled;
}

void DrainedZone::OnEnable() {
    Enabled().Add(*this, _slot);
}

void DrainedZone::OnDisable() {
    Enabled().Remove(_slot);
}

const RadialMaskController* RadialMaskController::Current() {
    // Disabling does not reset the reference, so its state is checked at each call.
    return currentController && currentController->IsActiveAndEnabled() ? currentController.Get() : nullptr;
}

void RadialMaskController::OnEnable() {
    currentController = this;
}

void RadialMaskPool::HandToController() {
    // The pool's own controller comes before the current one.
    if (RadialMaskController* receiver = controller ? controller : currentController)
        receiver->SetMaskObjects(maskObjects);
    else
        ReportProblem("there is no RadialMaskController to hand the masks to");
}

} // namespace Engine
