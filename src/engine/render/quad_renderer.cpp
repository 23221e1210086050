/*
 * Turns pictures placed in the world into quads of a triangle batch. Axes gives the directions for
 * a facing, the caller scales them into a WorldQuad, and Corners finds the four vertices and pulls
 * them toward the eye. Renderers enter a shared list while enabled, from which a frame's quads are
 * gathered.
 */
#include "engine/render/quad_renderer.h"

#include "engine/render/view.h"
#include "engine/scene/define_component.h"

namespace Engine {
namespace {

constexpr float GROUND_LIFT = 0.08f;
// A picture that faces the camera leans back, and would sink into the ground or the body that it is shown on.
constexpr float BILLBOARD_LIFT_PER_HEIGHT = 0.45f;
constexpr float MAX_LIFT_SHARE = 0.25f;

// Every corner slides along its own line of sight, so the lift changes depth and nothing else.
std::array<BatchVertex, 4> Corners(const View& view, const WorldQuad& quad, Vec2 pivot, float lift) {
    // A lift of 0.45 at depth 9 moves each corner 0.05 of its way to the eye. Close up, the depth
    // counts as at least 1 and the share stops at a quarter, so that a quad cannot reach or pass
    // the eye.
    const float share = std::min(lift / std::max(view.DepthOf(quad.anchor), 1.0f), MAX_LIFT_SHARE);
    const Pixel color = Pixel::From(quad.color);
    const auto corner = [&](Vec2 at) {
        const Vec3 position = quad.anchor + quad.across * (at.x - pivot.x) + quad.up * (at.y - pivot.y);
        return BatchVertex{LerpUnclamped(position, view.position, share), quad.uv.min + at * quad.uv.size, color};
    };
    return {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
}

} // namespace

DEFINE_COMPONENT(QuadRenderer, sprite, blend, facing, pivot, order, nearer)

ActiveList<QuadRenderer>& QuadRenderer::Enabled() {
    // Left undestroyed at exit, so that components disabled late can still leave the list.
    [[clang::no_destroy]] static ActiveList<QuadRenderer> enabled;
    return enabled;
}

void QuadRenderer::AddGroundQuad(TriangleBatch& batch, const View& view, const Texture& texture,
                                 const WorldQuad& quad) {
    batch.AddQuad(&texture, Corners(view, quad, Vec2(0.5f), GROUND_LIFT));
}

std::pair<Vec3, Vec3> QuadRenderer::Axes(const View& view) const {
    const Transform& transform = GetTransform();
    switch (facing) {
    case Facing::Ground:
        return {transform.Right(), transform.Forward()};
    case Facing::Front:
        return {transform.Right(), transform.Up()};
    case Facing::Upright:
        return {view.right, VEC_UP};
    default:
        // Velocity shares the camera's axes; the particle system turns them afterwards.
        return {view.right, view.up};
    }
}

void QuadRenderer::AddQuad(TriangleBatch& batch, const View& view, const WorldQuad& quad) const {
    const bool leans = facing == Facing::Camera || facing == Facing::Velocity;
    // The up vector is the full height, so a leaning picture 2 units tall is lifted by 0.9.
    const float lift = leans ? glm::length(quad.up) * BILLBOARD_LIFT_PER_HEIGHT : GROUND_LIFT;
    batch.AddQuad(sprite ? sprite->texture.get() : nullptr, Corners(view, quad, pivot, lift + nearer), blend);
}

void QuadRenderer::OnEnable() {
    // The slot is what OnDisable removes by, so a derived class that overrides either method must
    // call both of these.
    Enabled().Add(*this, _slot);
}

void QuadRenderer::OnDisable() {
    Enabled().Remove(_slot);
}

} // namespace Engine
