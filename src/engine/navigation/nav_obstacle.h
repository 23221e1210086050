#pragma once

#include "engine/navigation/tiled_nav_mesh.h"
#include "engine/scene/component.h"

namespace Engine {

// Cuts a hole in the walkable ground for as long as it is active and enabled, whatever its height: a cylinder of
// `radius`, or, given a `size`, a box that turns with the object. Each change rebuilds the mesh around it, so it does
// not belong on something that keeps moving.
class NavObstacle final : public Component {
    DECLARE_COMPONENT(NavObstacle, Component)

public:
    const Footprint& BlockedGround() const { return _footprint; }

    void OnEnable() override;
    void OnDisable() override;
    void Validate() const override;

private:
    friend class NavWorld;

    Footprint MeasureFootprint() const;
    void FollowTransform();

    float _radius = 0.5F;
    Vec3 _size;
    Vec3 _center;

    Footprint _footprint;
    std::uint32_t _measuredAtChange = 0;
    ListSlot _slot;
};

} // namespace Engine
