#pragma once

#include "engine/scene/component.h"

namespace Engine {

struct Model;

// Ground that agents may walk on: the gentle triangles of `model` as the object places them, and a level rectangle
// of `size` around the object; either may be left out. Switching a surface rebuilds the whole mesh, and moving one
// does nothing, so whatever changes during play is a NavObstacle.
class NavSurface final : public Component {
    DECLARE_COMPONENT(NavSurface, Component)

public:
    float Clearance() const { return _clearance; }
    void CollectTriangles(std::vector<Vec3>& corners) const;

    void OnEnable() override;
    void OnDisable() override;
    void Validate() const override;

private:
    Asset<Model> _model;
    Vec2 _size;
    // How far the middle of an agent stays from edges and obstacles. The largest of all surfaces holds.
    float _clearance = 0.25F;

    ListSlot _slot;
};

} // namespace Engine
