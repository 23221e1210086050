#pragma once

#include "foundation/behaviour_base.h"

namespace Tavrel::ArcadeWorld {

// The stage: it carries the three anchor points, ages the battle registry's picked targets, and saves everything when
// the application pauses or quits.
class World : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(World, Halvora::Util::BehaviourBase)

public:
    void Init() { _isInitialized = true; }
    void Release() { _isInitialized = false; }
    bool IsInitialized() const { return _isInitialized; }

    Transform* TF_Start() const { return _tf_Start; }
    Transform* TF_Home() const { return _tf_Home; }
    Transform* TF_Center() const { return _tf_Center; }

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void Validate() const override;

private:
    Ref<Transform> _tf_Start;
    Ref<Transform> _tf_Home;
    Ref<Transform> _tf_Center;
    bool _isInitialized = false;
};

} // namespace Tavrel::ArcadeWorld

namespace Tavrel {
using ArcadeWorld::World;
} // namespace Tavrel
