/*
 * Tests one sprite against the view and adds it to a batch as a single coloured quad, with its
 * size scaled by the object's transform.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/view.h"
#include "engine/scene/define_component.h"

namespace Engine {

DEFINE_COMPONENT(SpriteRenderer, color, size)

bool SpriteRenderer::IsInSight(const View& view) const {
    return sprite && color.a > 0.0f && view.frustum.Touches(GetTransform().Position(), glm::length(WorldSize()));
}

void SpriteRenderer::Draw(TriangleBatch& batch, const View& view) {
    const auto [across, up] = Axes(view);
    const Vec2 worldSize = WorldSize();
    AddQuad(batch, view, {GetTransform().Position(), across * worldSize.x, up * worldSize.y, color});
}

Vec2 SpriteRenderer::WorldSize() const {
    const Vec3 scale = GetTransform().WorldScale();
    // The argument of value_or is evaluated even when size is given, so the sprite must not be
    // null here.
    return size.value_or(sprite->Size()) * Vec2(scale.x, facing == Facing::Ground ? scale.z : scale.y);
}

} // namespace Engine
