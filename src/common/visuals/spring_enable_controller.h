#pragma once

#include "engine/core/event.h"
#include "foundation/behaviour_base.h"

#include <vector>

namespace Engine {
class SpringReactor;
}

namespace Tavrel::Common::SpringControl {

// Lets a decoration bounce while anything touches the trigger on its object.
class SpringEnableController final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(SpringEnableController, Halvora::Util::BehaviourBase)

public:
    // True in every frame of a contact, false at its end.
    static inline Event<bool> SpringSystemEnable;

    void Start() override { EnableReactors(false); }
    void OnTriggerEnter(Collider& /*other*/) override { NoticeContact(true); }
    void OnTriggerStay(Collider& /*other*/) override { NoticeContact(true); }
    void OnTriggerExit(Collider& /*other*/) override { NoticeContact(false); }

private:
    void NoticeContact(bool touching);
    void EnableReactors(bool enable);

    std::vector<Ref<SpringReactor>> _reactors;
};

} // namespace Tavrel::Common::SpringControl

namespace Tavrel {
using Common::SpringControl::SpringEnableController;
} // namespace Tavrel
