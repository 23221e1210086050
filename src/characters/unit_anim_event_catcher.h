#pragma once

#include "characters/unit_fwd.h"
#include "foundation/behaviour_base.h"

#include <string_view>

namespace Tavrel::ArcadeWorld::ForCharacter {

// Sits beside a unit's animator and passes the events of its clips on to the unit. This is how a swing comes to fire
// its bullet and an action comes to end.
class UnitAnimEventCatcher : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(UnitAnimEventCatcher, Halvora::Util::BehaviourBase)

public:
    CharacterBase* HostUnit() const { return _hostUnit; }
    void SetHostUnit(CharacterBase* hostUnit);

    void SendTimingActionEvent(int param);
    void CreateEffect(std::string_view effectName);
    void PlaySound(std::string_view effectName);
    void PlayRandomSound_4(std::string_view effectName);
    void StartSlowMotion(float timeScaleMult);
    void EndSlowMotion();
    void TerminateState();
    void Disappear();

private:
    bool RequireHost() const;

    Ref<CharacterBase> _hostUnit;
};

} // namespace Tavrel::ArcadeWorld::ForCharacter

namespace Tavrel {
using ArcadeWorld::ForCharacter::UnitAnimEventCatcher;
} // namespace Tavrel
