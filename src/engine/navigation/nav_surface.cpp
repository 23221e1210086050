/*
 * Feeds its ground to NavWorld as loose triangles in world space, three corners apiece. Enabling
 * and disabling change the list of surfaces first and then drop the mesh, which is gathered afresh
 * from that list when next needed.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/navigation/ground_plane.h"
#include "engine/navigation/nav_world.h"
#include "engine/render/model.h"
#include "engine/scene/define_component.h"

namespace Engine {

DEFINE_COMPONENT(NavSurface, _model, _size, _clearance)

void NavSurface::CollectTriangles(std::vector<Vec3>& corners) const {
    const Transform& transform = GetTransform();
    if (_model)
        for (const std::uint32_t index : _model->indices)
            corners.push_back(transform.TransformPoint(_model->vertices[index].position));
    // Two triangles that share a diagonal, centred on the object: a size of 10 by 4 runs from -5
    // to 5 and from -2 to 2.
    if (_size != Vec2())
        for (const Vec2& side : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, 1), Vec2(1, -1)})
            corners.push_back(transform.TransformPoint(FromGround(side * _size / 2.0F)));
}

void NavSurface::OnEnable() {
    NavWorld::Instance().surfaces.Add(*this, _slot);
    NavWorld::Instance().ForgetMesh();
}

void NavSurface::OnDisable() {
    NavWorld::Instance().surfaces.Remove(_slot);
    NavWorld::Instance().ForgetMesh();
}

void NavSurface::Validate() const {
    if (!_model && _size == Vec2())
        ReportProblem("has neither a model nor a size");
}

} // namespace Engine
