/*
 * Switches the listed spring reactors on with a contact and off at its end, after telling the
 * listeners of a static event. The event carries only the flag, not which decoration was touched.
 */
#include "common/visuals/spring_enable_controller.h"

#include "engine/animation/spring_reactor.h"
#include "engine/scene/define_component.h"

namespace Tavrel::Common::SpringControl {

DEFINE_COMPONENT(SpringEnableController, _reactors)

void SpringEnableController::NoticeContact(bool touching) {
    SpringSystemEnable.Raise(touching);
    EnableReactors(touching);
}

void SpringEnableController::EnableReactors(bool enable) {
    for (SpringReactor* reactor : _reactors) {
        // A missing reactor is reported and the rest are still switched.
        if (reactor)
            reactor->SetEnabled(enable);
        else
            ReportProblem("one of its reactors is missing");
    }
}

} // namespace Tavrel::Common::SpringControl
