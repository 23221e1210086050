#pragma once

#include "engine/render/radial_mask.h"
#include "foundation/behaviour_base.h"

#include <vector>

namespace Tavrel::ArcadeWorld::Battle {

// Brings the lights' masks to the scene's mask controller. Masks that come before the first registry has started wait
// for it.
class RadialMaskRegistry : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(RadialMaskRegistry, Halvora::Util::BehaviourBase)

public:
    static void AddMaskObject(RadialMask* obj);
    // Leaves a gap, so that the other masks keep their places.
    static void RemoveMaskObject(RadialMask* obj);

    void Start() override { TryInit(); }
    void TryInit();
    void Validate() const override;

private:
    static void Refresh();

    static inline std::vector<Ref<RadialMask>> _reservedMaskObjects;
    static inline Ref<RadialMaskController> _static_maskController;
    static inline Ref<RadialMaskPool> _static_maskPool;
    static inline bool _isInit = false;

    Ref<RadialMaskController> _maskController;
    Ref<RadialMaskPool> _maskPool;
};

} // namespace Tavrel::ArcadeWorld::Battle

namespace Tavrel {
using ArcadeWorld::Battle::RadialMaskRegistry;
} // namespace Tavrel
